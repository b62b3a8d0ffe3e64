#pragma once

#include <string>

class DialoguePlayer;
class EndingPage;
class GameManager;
class GameObject;
class ProloguePage;
class Scene;
class SceneLoader;
class Title;
struct ContentDatabase;
struct Tutorial;

// The story pages of the game scene on their own layer "Story" in front of
// the popups: the prologue that the tutorial shows a new player, the
// dialogue it leads into (hiding the hud meanwhile), and the ending that the
// game's all-clear shows. Call inside the scene's assembly, after the hud.
struct StoryScreens {
    ProloguePage* prologue = nullptr;
    DialoguePlayer* dialogue = nullptr;
    EndingPage* ending = nullptr;
};
StoryScreens BuildStoryScreens(GameObject& screens, GameObject& hud, const ContentDatabase& content, Tutorial& tutorial,
    GameManager& gameManager);

// The title scene's canvas with the title screen; its start button loads
// gameScene through loader. Call inside the scene's assembly.
Title* BuildTitleScreen(Scene& scene, SceneLoader& loader, const std::string& gameScene);
