#pragma once

class GameObject;
class Player;
class CraftTracker;
class CraftMenuButton;
class CraftPopupObejct;
class UI_Craft;
class UI_Info;
class CraftHub;
class CraftClosePopup;
class CraftGuide;
struct ContentDatabase;

// The crafting panel as the player sees it: the workbench column on the
// left, the category tabs and the recipe grid in the middle, the hub with
// the product, its ingredients and the make button on the right.
struct CraftPanel {
    GameObject* root = nullptr;
    CraftPopupObejct* popup = nullptr;
    UI_Craft* registry = nullptr;
    CraftHub* hub = nullptr;
    CraftClosePopup* close = nullptr;
    CraftGuide* guide = nullptr;
};

// Call inside the scene's assembly, after the player hub is wired. Points the
// tracker's panel registry at the new panel.
CraftPanel BuildCraftPanel(GameObject& canvas, Player& player, CraftTracker& tracker, const ContentDatabase& content);

// The round craft button of the menu; rewards of workbenches fly to it.
CraftMenuButton* BuildCraftMenuButton(GameObject& parent, CraftPopupObejct* popup);

// The item information popup opened from ingredient rows.
UI_Info* BuildItemInfoPopup(GameObject& canvas, CraftGuide* guide);
