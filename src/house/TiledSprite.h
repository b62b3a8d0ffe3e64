#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class Grid;
class SpriteRenderer;
class Tilemap;

// Lets a sprite renderer cover a box of the house with its picture, either
// stretched once or repeated as tiles of a given size. The box starts at the
// object's position (its lower-left corner). The engine's sprite renderer
// draws one picture, so the repeated look goes through a tile map of its own.
class TiledSprite : public Component {
public:
    SpriteRenderer* renderer = nullptr;
    Grid* grid = nullptr;
    Tilemap* tiles = nullptr;
    Vector2 area;

    void RequiredReferences(ReferenceCheck& check) const override;

    // Tiles are fitted to the box: their count is the nearest whole number
    // of tileSize that spans it, so no tile is cut at the edges.
    void Draw(const std::string& sprite, bool tiled, Vector2 tileSize);
};
