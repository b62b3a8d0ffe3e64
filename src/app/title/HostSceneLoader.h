#pragma once

#include "onboarding/SceneLoader.h"
#include "platform/Component.h"

class GameHost;

// Lets the title screen load a scene through the host that owns the scenes.
class HostSceneLoader : public Component, public SceneLoader {
public:
    GameHost* host = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    bool LoadScene(const std::string& name) override;
};
