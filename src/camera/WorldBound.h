#pragma once

#include "platform/Component.h"
#include "platform/render/Bounds2D.h"

// The box that covers the whole house. Presses that hit it (it sits on the
// render layer "Bound") or hit nothing count as presses on the background.
class WorldBound : public Component {
public:
    // Taken from the collider on the same object at creation.
    Bounds2D bounds;

    void Awake() override;
};
