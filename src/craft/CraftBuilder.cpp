/*
 * Builds the crafting part of the game and hands it to the player and the UI hub. The tracker
 * comes first, because the screens take it by reference. The screens then start from the panel,
 * whose popup and guide the menu button and the information popup are built with.
 */
#include "craft/CraftBuilder.h"

#include "craft/CraftPanelView.h"
#include "craft/CraftPopupObejct.h"
#include "craft/CraftTracker.h"
#include "craft/UI_Info.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "player/Player.h"
#include "ui/UIManager.h"
#include "ui/views/ViewParts.h"

namespace {

// The craft button's centre from the bottom-right corner of the screen.
constexpr Vector2 MenuButtonCorner { 1, 0 };
// With the anchor at the bottom-right corner, x runs left when negative and y runs up, so the
// centre lies 130 left of the corner and 150 above it.
constexpr Vector2 MenuButtonPosition { -130, 150 };

void PlaceAtCorner(GameObject& object, Vector2 anchor, Vector2 position)
{
    RectTransform& rect = ViewParts::RectOf(object);
    // Both anchors are the same point, so the object keeps its size and its distance from the
    // corner when the screen size changes.
    rect.SetAnchors(anchor, anchor);
    // The pivot in the middle makes the position below refer to the object's centre rather than to
    // one of its edges.
    rect.pivot = { 0.5f, 0.5f };
    rect.anchoredPosition = position;
}

}

CraftTracker* BuildCraftTracker(GameObject& hub, Player& player, const IntialRecipeTable& initialRecipes)
{
    auto* tracker = hub.AddComponent<CraftTracker>();
    tracker->table = &initialRecipes;
    // The player holds the same tracker twice, as the tracker itself and as the target for craft
    // unlocks; both must be replaced together.
    player.craftTracker = tracker;
    player.craftUnlocks = tracker;
    return tracker;
}

CraftScreens BuildCraftScreens(GameObject& hud, GameObject& popups, Player& player, CraftTracker& tracker,
    const ContentDatabase& content, UIManager& ui)
{
    CraftScreens screens;
    CraftPanel panel = BuildCraftPanel(popups, player, tracker, content);
    screens.menuButton = BuildCraftMenuButton(hud, panel.popup);
    PlaceAtCorner(*screens.menuButton->gameObject, MenuButtonCorner, MenuButtonPosition);
    ui.craftHolderRect = screens.menuButton->gameObject->GetComponent<RectTransform>();
    screens.infoPopup = BuildItemInfoPopup(popups, panel.guide);
    ui.infoPopup = screens.infoPopup;
    return screens;
}
