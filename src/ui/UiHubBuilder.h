#pragma once

class GameObject;
class PopUpShowButton;
class Scene;
class UIManager;
struct ContentDatabase;

// The UI hub's shared parts. Call them inside the scene's assembly.

// The registry of keyed UI objects, the audio player ("Audio", before the
// views: the counters' sounds find it when they wake) and the world effects
// under world.
void BuildUiHub(Scene& scene, const ContentDatabase& content, GameObject& world);

// The settings screen on the popup layer and the gear button on the hud that
// opens it; returns the button.
PopUpShowButton* BuildSettings(GameObject& hud, GameObject& popups);

// The quest-complete notice on the popup layer, wired into the UI hub.
GameObject* BuildQuestAlarm(GameObject& popups, UIManager& ui);
