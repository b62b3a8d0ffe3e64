#pragma once

#include "app/CommandLine.h"
#include "platform/Math.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameObject;
class Scene;
union SDL_Event;

// What the game registers so that the automation driver can describe it.
// The host clears them whenever it loads another scene.
struct DriverHooks {
    // Adds the game's fields to the state answer: the save record as a save
    // would gather it (nothing written), popups, tutorial and editMode.
    std::function<void(nlohmann::ordered_json& state)> gatherState;
    // The UI registry key name of an object, or an empty string.
    std::function<std::string(const GameObject& object)> keyOf;
    // The object registered under a key name, or nullptr.
    std::function<GameObject*(const std::string& key)> objectOf;
};

// One entry of the driver's ui listing.
struct UiEntry {
    std::string name;
    std::string path;
    std::string kind;
    Rect rect;
    std::string text;
    std::string key;
    bool interactable = false;
    const GameObject* object = nullptr;
};

// Owns the backend (a window or an offscreen surface), the current scene and
// the frame: pointer input, scene step, drawing, end of frame, scene changes.
class GameHost {
public:
    // Builds a scene's objects into a fresh scene.
    using SceneFactory = std::function<void(Scene& scene, GameHost& host)>;

    explicit GameHost(AppOptions options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Starts SDL and the backend. On failure says why in error.
    bool Open(std::string& error);
    const AppOptions& Options() const { return options; }

    void RegisterScene(std::string name, SceneFactory factory);
    // Between frames the scene changes at once; during a frame at its end.
    bool LoadScene(const std::string& name);
    const std::string& SceneName() const { return sceneName; }
    Scene* CurrentScene() const { return scene.get(); }

    // One frame of the given real seconds. Windowed frames are drawn and
    // shown; headless frames are drawn only for a screenshot.
    void RunFrame(float seconds);
    // Draws the current state into the backbuffer without advancing.
    void Draw();
    bool SaveScreenshot(const std::string& path, std::string& error);
    Vector2 ScreenSize() const;

    std::vector<UiEntry> ListUi() const;
    // The first listed object with that name or path.
    std::optional<UiEntry> FindUi(const std::string& nameOrPath) const;

    void PointerDown(Vector2 position);
    void PointerMove(Vector2 position);
    void PointerUp(Vector2 position);
    bool IsPointerDown() const { return pointerDown; }
    Vector2 PointerPosition() const { return pointerPosition; }

    nlohmann::ordered_json State() const;
    // Game time as the driver reports it.
    static double GameSeconds();
    // The lifecycle notifications of Application. Quit also ends the loops.
    void Pause();
    void Resume();
    void Quit();
    // After the driver's or the window's quit, or the game's Application::Quit.
    bool QuitRequested() const;
    bool IsPaused() const;
    // The social service's callback for the game being hidden or shown.
    void SetGameHidden(bool hidden);
    // The phone's back key; a desktop window sends it for Escape.
    void PressBackKey();

    // Windowed: turns pending SDL events into pointer input and lifecycle
    // notifications.
    void PumpEvents();

    DriverHooks hooks;

private:
    struct Backend;

    void ApplyPendingScene();
    void HandleLifecycleEvent(const SDL_Event& event);

    AppOptions options;
    std::unique_ptr<Backend> backend;
    std::map<std::string, SceneFactory> factories;
    std::unique_ptr<Scene> scene;
    std::string sceneName;
    std::string pendingScene;
    bool inFrame = false;
    bool pointerDown = false;
    Vector2 pointerPosition;
    bool quitRequested = false;
};
