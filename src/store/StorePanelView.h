#pragma once

class GameObject;
class StoreManager;
class StoreGuide;
class StorePopupButton;
class CloseStorePopup;
class PopupObject;
struct StoreRowTable;

// The store as the player sees it: the tabs over a panel that scrolls
// sideways through the ingredient section (one card per row of store.json)
// and the section of automatic taps, a close button, and the message a
// locked card shows when tapped.
struct StorePanel {
    GameObject* root = nullptr;
    PopupObject* popup = nullptr;
    StoreGuide* guide = nullptr;
    CloseStorePopup* close = nullptr;
};

// Call inside the scene's assembly. Hands the cards to the store manager.
StorePanel BuildStorePanel(GameObject& canvas, StoreManager& manager, const StoreRowTable& rows);

// The round store button of the menu.
StorePopupButton* BuildStoreMenuButton(GameObject& parent, const StorePanel& panel);
