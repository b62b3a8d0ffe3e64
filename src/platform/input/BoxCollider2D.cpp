/*
 * Turns the collider's size and offset into a world box, worked out afresh on each call, and tests
 * points against it.
 */
#include "platform/input/BoxCollider2D.h"

#include "platform/GameObject.h"

#include <cmath>

Bounds2D BoxCollider2D::WorldBounds() const
{
    Vector3 position = gameObject->Position();
    Vector3 scale = gameObject->LossyScale();
    float mirror = gameObject->IsMirrored() ? -1.0f : 1.0f;
    Vector2 centre { position.x + offset.x * scale.x * mirror, position.y + offset.y * scale.y };
    // Absolute scale keeps min below max when a scale is negative.
    return Bounds2D::FromCentre(centre, { size.x * std::fabs(scale.x), size.y * std::fabs(scale.y) });
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const
{
    return WorldBounds().Contains(world);
}
