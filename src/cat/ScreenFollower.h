#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class GameObject;

// Keeps a UI element over a world object as the camera pans.
class ScreenFollower : public Component {
public:
    GameObject* target = nullptr;
    // From the target's position, in world units.
    Vector3 worldOffset;

    void LateUpdate() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void Follow();
};
