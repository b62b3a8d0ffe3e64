/*
 * Assembles the store in steps: BuildStore makes the manager, and BuildStoreScreens needs that
 * manager to build the panel and then the menu button that opens from it. BuildNoCoinPopup stands
 * apart and registers its popup in the UI hub, where a row's failed purchase finds it.
 */
#include "store/StoreBuilder.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "store/StoreManager.h"
#include "store/StorePanelView.h"
#include "store/StorePopupButton.h"
#include "store/UI_NoCoinPopup.h"
#include "ui/UIManager.h"
#include "ui/views/PopupViews.h"
#include "ui/views/ViewParts.h"

namespace {

// The store button's centre from the bottom-right corner of the screen,
// between the craft button below and the quest button above.
constexpr Vector2 StoreButtonCorner { 1, 0 };
// Negative x goes left and positive y goes up from the corner: on a hud 1080 wide the centre lies
// at 1080 - 130 = 950.
constexpr Vector2 StoreButtonPosition { -130, 370 };

}

StoreManager* BuildStore(Scene& scene, Player& player)
{
    GameObject* store = scene.CreateObject("Store");
    auto* manager = store->AddComponent<StoreManager>();
    manager->player = &player;
    return manager;
}

StoreScreens BuildStoreScreens(GameObject& hud, GameObject& popups, StoreManager& manager, const StoreRowTable& rows)
{
    StorePanel panel = BuildStorePanel(popups, manager, rows);
    StoreScreens screens;
    screens.popup = panel.root;
    screens.guide = panel.guide;
    screens.close = panel.close;
    screens.menuButton = BuildStoreMenuButton(hud, panel);
    RectTransform& rect = ViewParts::RectOf(*screens.menuButton->gameObject);
    // Both anchors on one point keep the button from stretching with the hud and make the position
    // an offset from the corner.
    rect.SetAnchors(StoreButtonCorner, StoreButtonCorner);
    rect.pivot = { 0.5f, 0.5f };
    rect.anchoredPosition = StoreButtonPosition;
    return screens;
}

UI_NoCoinPopup* BuildNoCoinPopup(GameObject& popups, UIManager& ui)
{
    NoCoinPopupShell shell = BuildNoCoinPopupShell(popups);
    auto* popup = shell.root->AddComponent<UI_NoCoinPopup>();
    popup->popup = shell.root;
    popup->button = shell.confirm;
    popup->coinString = "코인이 부족해요!";
    ui.noCoinPopup = popup;
    return popup;
}
