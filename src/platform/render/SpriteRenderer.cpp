/*
 * Works out a sprite's place in the world: DrawSize gives its extent, and Bounds sets that around
 * the object's position by the pivot.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteManifest.h"

#include <cmath>

Vector2 SpriteRenderer::DrawSize() const
{
    Vector2 base = size;
    if (base.x == 0 && base.y == 0)
        base = SpriteManifest::SizeIn(sprite, SpriteSpace::World);
    // An unknown key still takes room, so that its placeholder shows.
    if (base.x == 0 && base.y == 0)
        base = { 1, 1 };
    Vector3 scale = gameObject->LossyScale();
    // The sign of the x scale is left to DrawsFlippedX, so sizes stay positive.
    return { base.x * std::fabs(scale.x), base.y * std::fabs(scale.y) };
}

Bounds2D SpriteRenderer::Bounds() const
{
    Vector2 drawn = DrawSize();
    Vector3 position = gameObject->Position();
    // A flip mirrors the pivot too: at width 4, pivot 0.25 puts the left edge 3 units left instead
    // of 1.
    float pivotX = DrawsFlippedX() ? 1 - pivot.x : pivot.x;
    Vector2 minimum { position.x - drawn.x * pivotX, position.y - drawn.y * pivot.y };
    return { minimum, { minimum.x + drawn.x, minimum.y + drawn.y } };
}

float SpriteRenderer::Rotation() const
{
    float degrees = 0;
    for (const GameObject* object = gameObject; object; object = object->Parent())
        degrees += object->transform.localEulerAngles.z;
    return degrees;
}

bool SpriteRenderer::DrawsFlippedX() const
{
    // Each != toggles, so two flips cancel out.
    bool flipped = flipX != gameObject->IsMirrored();
    return gameObject->LossyScale().x < 0 ? !flipped : flipped;
}
