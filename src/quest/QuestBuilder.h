#pragma once

class GameObject;
class OnboardSteps;
class Player;
class PlayerQuestTracker;
class QuestHub;
class QuestPopupButton;
class QuestRewardEffect;
class UIManager;
struct QuestSetTable;

// The quest tracker on the player hub's object, starting with the first
// room's quest set; the player's items report their progress to it.
PlayerQuestTracker* BuildQuestTracker(GameObject& hub, Player& player, const QuestSetTable& questSets);

// The quest board on the popup layer and its menu button at the bottom-right
// corner of the hud, above the store's. Claimed rewards fly through
// rewardEffect; closing the board asks the tutorial (may be none) whether its
// last step is due. Call after the player hub is wired.
struct QuestScreens {
    QuestPopupButton* menuButton = nullptr;
    QuestHub* hub = nullptr;
};
QuestScreens BuildQuestScreens(GameObject& hud, GameObject& popups, PlayerQuestTracker& tracker,
    QuestRewardEffect* rewardEffect, OnboardSteps* tutorial);
