#pragma once

class Cat;
class GameManager;
class GameObject;
class MenuManager;
class OnBoardManager;
class ProloguePage;
class Scene;
struct ContentDatabase;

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

// What the tutorial shows over everything else on screens: the cat's speech
// box, the darkened focus over the next button and the tap exercise on the
// cat, with the steps' order and targets from onboarding.json. Call inside
// the scene's assembly, after every screen whose buttons it points at.
// Throws ContentError for a target key the UI does not know.
void BuildTutorialScreens(Tutorial& tutorial, GameObject& screens, const ContentDatabase& content, Cat& cat);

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
