#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

#include <string>

class Button;
class GameObject;
class SceneLoader;

// The title screen: the start button shows the loading paw, waits a second of
// game time and loads the game scene.
class Title : public Component {
public:
    Button* startBtn = nullptr;
    // The name of the scene the start button loads.
    std::string GameScene;
    GameObject* loading = nullptr;
    SceneLoader* sceneLoader = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;

    void StartGame();
    Sequence FakeLoading();

private:
    Subscription startListener;
    bool starting = false;
};
