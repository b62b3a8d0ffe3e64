/*
 * Stores sprite keys by cell and converts between cells and world positions through a Grid. Each
 * edit raises version, which makes TilesInDrawOrder sort again and lets outside caches see the
 * change. The conversions use layoutGrid when it is set and otherwise search this object and its
 * parents on every call, so they also work before Awake.
 */
#include "platform/render/Tilemap.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Grid.h"

#include <algorithm>

namespace {

// GetTile returns a reference, so a miss needs a string that outlives the call.
const std::string noTile;
unsigned long lastId = 0;

}

Tilemap::Tilemap()
    : id(++lastId)
{
}

void Tilemap::Awake()
{
    if (!layoutGrid)
        layoutGrid = FindGrid();
}

Grid* Tilemap::FindGrid() const
{
    for (const GameObject* object = gameObject; object; object = object->Parent()) {
        if (Grid* grid = object->GetComponent<Grid>())
            return grid;
    }
    return nullptr;
}

const std::string& Tilemap::GetTile(Vector3Int cell) const
{
    auto found = tiles.find(cell);
    return found == tiles.end() ? noTile : found->second;
}

bool Tilemap::HasTile(Vector3Int cell) const
{
    return tiles.contains(cell);
}

void Tilemap::SetTile(Vector3Int cell, const std::string& tile)
{
    // Raised even when the cell already holds this tile or is already empty, so a repeated call
    // still makes caches rebuild.
    ++version;
    if (tile.empty()) {
        tiles.erase(cell);
        return;
    }
    tiles[cell] = tile;
}

void Tilemap::ClearAllTiles()
{
    ++version;
    tiles.clear();
}

Vector3Int Tilemap::WorldToCell(Vector3 world) const
{
    Grid* grid = layoutGrid ? layoutGrid : FindGrid();
    if (!grid) {
        Log::Write("Tilemap " + gameObject->name + ": no grid");
        return {};
    }
    return grid->WorldToCell(world);
}

Vector3 Tilemap::CellToWorld(Vector3Int cell) const
{
    Grid* grid = layoutGrid ? layoutGrid : FindGrid();
    if (!grid) {
        Log::Write("Tilemap " + gameObject->name + ": no grid");
        return {};
    }
    return grid->CellToWorld(cell);
}

Vector3 Tilemap::GetCellCenterWorld(Vector3Int cell) const
{
    Grid* grid = layoutGrid ? layoutGrid : FindGrid();
    if (!grid) {
        Log::Write("Tilemap " + gameObject->name + ": no grid");
        return {};
    }
    return grid->GetCellCenterWorld(cell);
}

Vector3 Tilemap::CellSize() const
{
    Grid* grid = layoutGrid ? layoutGrid : FindGrid();
    // A missing grid is not logged here, unlike in the conversions; the fallback keeps the size
    // non-zero for callers that divide by it.
    return grid ? grid->cellSize : Vector3 { 0.5f, 0.5f, 1 };
}

Bounds2D Tilemap::Bounds() const
{
    if (tiles.empty()) {
        Vector3 position = gameObject->Position();
        return { position.XY(), position.XY() };
    }
    Vector3Int low = tiles.begin()->first;
    Vector3Int high = low;
    for (const auto& [cell, tile] : tiles) {
        low = { std::min(low.x, cell.x), std::min(low.y, cell.y), 0 };
        high = { std::max(high.x, cell.x), std::max(high.y, cell.y), 0 };
    }
    Vector3 size = CellSize();
    Vector3 lowCorner = CellToWorld(low);
    Vector3 highCorner = CellToWorld(high);
    // The highest cell's own size is added to its lower corner: a corner at x = 2 with cells 0.5
    // wide ends the box at 2.5.
    return { lowCorner.XY(), { highCorner.x + size.x, highCorner.y + size.y } };
}

const std::vector<std::pair<Vector3Int, std::string>>& Tilemap::TilesInDrawOrder() const
{
    // drawOrderVersion starts at ~0ul, so the first call sorts even at version 0. The returned
    // reference shows new content after an edit and another call.
    if (drawOrderVersion == version)
        return drawOrder;
    drawOrder.assign(tiles.begin(), tiles.end());
    std::sort(drawOrder.begin(), drawOrder.end(), [](const auto& a, const auto& b) {
        return a.first.y != b.first.y ? a.first.y > b.first.y : a.first.x < b.first.x;
    });
    drawOrderVersion = version;
    return drawOrder;
}
