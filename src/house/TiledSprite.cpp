/*
 * Fills a box with a picture in one of two ways that are kept from showing together: the renderer
 * stretched over the area, or a tile map whose cells divide it evenly.
 */
#include "house/TiledSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/ReferenceCheck.h"
#include "platform/render/Grid.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"

namespace {

// The floor of 0.05 prevents a division by zero, and the result is at least one tile. Length 5
// with pitch 2 gives 2.5, rounded to 3.
int CountAlong(float length, float pitch)
{
    return std::max(1, static_cast<int>(std::lround(length / std::max(pitch, 0.05f))));
}

} // namespace

void TiledSprite::Draw(const std::string& sprite, bool tiled, Vector2 tileSize)
{
    renderer->sprite = sprite;
    // Tiles from an earlier call would otherwise stay behind a stretched picture or outside a
    // smaller layout.
    tiles->ClearAllTiles();
    if (!tiled) {
        renderer->size = area;
        renderer->SetEnabled(true);
        return;
    }
    renderer->SetEnabled(false);
    const int columns = CountAlong(area.x, tileSize.x);
    const int rows = CountAlong(area.y, tileSize.y);
    // An area 6 wide with 4 columns gets cells 1.5 wide.
    grid->cellSize = { area.x / columns, area.y / rows, 1 };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            tiles->SetTile({ column, row, 0 }, sprite);
    }
}

void TiledSprite::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("TiledSprite.renderer", renderer);
    check.Require("TiledSprite.grid", grid);
    check.Require("TiledSprite.tiles", tiles);
}
