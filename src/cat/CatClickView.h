#pragma once

class CatCliickTracker;
class GameObject;
class PopupObject;
class UI_CatClick;
class UI_CatClickPopup;
struct ItemSO;

struct CatClickPanel {
    GameObject* root = nullptr;
    PopupObject* popup = nullptr;
    UI_CatClickPopup* marker = nullptr;
    UI_CatClick* panel = nullptr;
};

// The click-goal popup on the popup layer, hidden: the goal's gauge with its
// count, the reward's picture, name and amount, and the claim button once the
// goal is reached. Nothing in the game opens it yet. Call inside the scene's
// assembly.
CatClickPanel BuildCatClickPanel(GameObject& popups, CatCliickTracker& tracker);
