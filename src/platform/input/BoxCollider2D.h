#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Bounds2D.h"

// A box the world hit test can find, centred on the object's position plus
// offset, both scaled by the object's scale (a mirrored object mirrors the offset).
class BoxCollider2D : public Component {
public:
    Vector2 size { 1, 1 };
    Vector2 offset;

    Bounds2D WorldBounds() const;
    bool OverlapPoint(Vector2 world) const;
};
