/*
 * Creates the quest tracker and the quest screens and connects them to the player and to each
 * other. BuildQuestTracker comes first, since BuildQuestScreens needs its tracker.
 */
#include "quest/QuestBuilder.h"

#include "content/QuestSetTable.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "quest/CloseQuestPopup.h"
#include "quest/PlayerQuestTracker.h"
#include "quest/QuestBoardView.h"
#include "quest/QuestHub.h"
#include "quest/QuestPopupButton.h"
#include "ui/views/ViewParts.h"

namespace {

// The quest button's centre from the bottom-right corner of the screen: above
// the craft button and the store's.
constexpr Vector2 MenuButtonCorner { 1, 0 };
constexpr Vector2 MenuButtonPosition { -130, 590 };

} // namespace

PlayerQuestTracker* BuildQuestTracker(GameObject& hub, Player& player, const QuestSetTable& questSets)
{
    auto* tracker = hub.AddComponent<PlayerQuestTracker>();
    tracker->questSetTable = &questSets;
    tracker->initialQuest = questSets.Get(QuestSetType::Quest_Room_1);
    // Both fields point at the one tracker, so progress reported through either reaches the same
    // quests.
    player.playerQuestTracker = tracker;
    player.questProgress = tracker;
    return tracker;
}

QuestScreens BuildQuestScreens(GameObject& hud, GameObject& popups, PlayerQuestTracker& tracker,
    QuestRewardEffect* rewardEffect, OnboardSteps* tutorial)
{
    Scene& scene = hud.scene();
    // The hub's required questShowBtn is set only after board and button exist, so all the linking
    // stays inside one assembly.
    scene.BeginAssembly();
    QuestBoard board = BuildQuestBoard(popups, tracker);
    board.hub->rewardEffect = rewardEffect;
    board.close->onBoardManager = tutorial;
    QuestScreens screens;
    screens.hub = board.hub;
    screens.menuButton = BuildQuestMenuButton(hud, board.popup);
    board.hub->questShowBtn = screens.menuButton;
    RectTransform& rect = ViewParts::RectOf(*screens.menuButton->gameObject);
    // Equal anchors pin the button to the corner, so its offset stays the same at any screen size.
    rect.SetAnchors(MenuButtonCorner, MenuButtonCorner);
    rect.pivot = { 0.5f, 0.5f };
    rect.anchoredPosition = MenuButtonPosition;
    scene.EndAssembly();
    return screens;
}
