#pragma once

class CraftMenuButton;
class CraftTracker;
class GameObject;
class Player;
class UIManager;
class UI_Info;
struct ContentDatabase;
struct CraftPanel;
struct IntialRecipeTable;

// The workbench tracker on the player hub's object, with the recipes each
// workbench knows from the start; the player's rewards unlock through it.
CraftTracker* BuildCraftTracker(GameObject& hub, Player& player, const IntialRecipeTable& initialRecipes);

// The crafting screens: the panel on the popup layer, its round menu button
// at the bottom-right corner of the hud (where workbench rewards fly to) and the item information popup opened from
// ingredient rows, wired into the UI hub. Call after the player hub is wired.
struct CraftScreens {
    CraftMenuButton* menuButton = nullptr;
    UI_Info* infoPopup = nullptr;
};
CraftScreens BuildCraftScreens(GameObject& hud, GameObject& popups, Player& player, CraftTracker& tracker,
    const ContentDatabase& content, UIManager& ui);
