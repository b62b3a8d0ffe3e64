#pragma once

class GameObject;
class InventoryTabShower;
class Player;
class PopUpShowButton;
class UIManager;
class UI_Inventory;
struct ItemTableSO;

// The inventory screen as the player sees it: the bag button of the menu at
// the bottom-right corner of the hud (where collected items fly to), and the
// popup "가방" with a tab per inventory category the items use and a
// scrolling grid of cells with each item's picture, count and name.
struct InventoryScreen {
    PopUpShowButton* menuButton = nullptr;
    GameObject* root = nullptr;
    UI_Inventory* inventoryView = nullptr;
    InventoryTabShower* tabShower = nullptr;
};

// Call inside the scene's assembly, after the player hub is wired and before
// the save is loaded; points UIManager.inventoryHolderRect at the button.
InventoryScreen BuildInventoryScreen(GameObject& hud, GameObject& popups, Player& player, const ItemTableSO& items,
    UIManager& ui);
