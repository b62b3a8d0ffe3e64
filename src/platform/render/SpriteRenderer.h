#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Bounds2D.h"

#include <string>

// Draws one manifest sprite in the world at its object's position. Draw
// order: sorting layer, then sorting order, then height (a sprite higher on
// screen draws behind a lower one), then scene order.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // The point of the sprite that sits on the object's position, in
    // fractions of its size from the bottom-left corner.
    Vector2 pivot { 0.5f, 0.5f };
    // The size in world units before the object's scale; (0, 0) takes the
    // manifest size (1 x 1 for a key the manifest lacks).
    Vector2 size;

    // The drawn size in world units: size (or the manifest's) times the object's scale.
    Vector2 DrawSize() const;
    // The box the sprite covers, ignoring rotation.
    Bounds2D Bounds() const;
    // The sum of the z turns of the object and its parents, in degrees.
    float Rotation() const;
    // flipX, a negative x scale and a mirroring 180° y turn each flip the picture.
    bool DrawsFlippedX() const;
};
