#pragma once

#include "platform/Component.h"

class Camera;

// Makes the camera draw sprites higher on screen behind lower ones (a sort
// along the up axis), so the house's figures overlap as they stand.
class CamerRenderSetter : public Component {
public:
    // The camera on the same object when none is set.
    Camera* camera = nullptr;

    void Awake() override;
    void Start() override;
};
