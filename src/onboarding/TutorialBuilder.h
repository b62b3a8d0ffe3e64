#pragma once

class GameManager;
class GameObject;
class MenuManager;
class OnBoardManager;
class ProloguePage;
class Scene;

// The tutorial on an object "OnBoarding" of its own: its manager with one
// stage object per tutorial step (in the order the save file lists them), the
// menu it reveals step by step; the game's settings hand their resume
// decision to it. The story's builder adds the prologue page.
struct Tutorial {
    OnBoardManager* onBoardManager = nullptr;
    MenuManager* menuManager = nullptr;
    ProloguePage* prologuePage = nullptr;
};
Tutorial BuildTutorial(Scene& scene, GameManager& gameManager);

// The menu buttons the tutorial reveals: the craft button at its step, the
// settings button with the other menus.
void ConnectMenuButtons(MenuManager& menu, GameObject* craftButton, GameObject* settingsButton);

// The quest board's button, which the tutorial reveals with the craft button.
void ConnectQuestButton(MenuManager& menu, GameObject* questButton);
// The store button, revealed at the tutorial's store step.
void ConnectStoreButton(MenuManager& menu, GameObject* storeButton);

// A further menu button (the bag), hidden while the tutorial hides the menu
// and shown with all of it.
void ConnectOtherMenuButton(MenuManager& menu, GameObject* button);
