#pragma once

class CloseStorePopup;
class GameObject;
class Player;
class Scene;
class StoreManager;
class StorePopupButton;
class StoreGuide;
class UIManager;
class UI_NoCoinPopup;
struct StoreRowTable;

// The store manager on an object "Store" of its own; its rows come with the
// store screens.
StoreManager* BuildStore(Scene& scene, Player& player);

// The store popup on the popup layer, with one card per row of store.json
// handed to the manager, and its round menu button at the bottom-right
// corner of the hud, above the craft button.
struct StoreScreens {
    GameObject* popup = nullptr;
    StoreGuide* guide = nullptr;
    StorePopupButton* menuButton = nullptr;
    CloseStorePopup* close = nullptr;
};
StoreScreens BuildStoreScreens(GameObject& hud, GameObject& popups, StoreManager& manager, const StoreRowTable& rows);

// The missing-coins popup on the popup layer, wired into the UI hub.
UI_NoCoinPopup* BuildNoCoinPopup(GameObject& popups, UIManager& ui);
