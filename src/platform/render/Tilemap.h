#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Bounds2D.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class Grid;

struct Vector3IntHash {
    size_t operator()(const Vector3Int& cell) const
    {
        size_t hash = static_cast<unsigned>(cell.x) * 73856093u;
        hash ^= static_cast<unsigned>(cell.y) * 19349663u;
        hash ^= static_cast<unsigned>(cell.z) * 83492791u;
        return hash;
    }
};

// Tiles on the cells of a Grid (the Grid is on this object or a parent). A
// tile is a sprite key; an empty key is no tile. Each tile fills its cell; a
// picture whose manifest size spans several cells repeats over the map at its
// own scale, each cell showing its share of it.
class Tilemap : public Component {
public:
    Grid* layoutGrid = nullptr;
    Color color;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    Tilemap();
    void Awake() override;
    // Unique for the life of the process, so caches never mistake a new map for an old one.
    unsigned long Id() const { return id; }

    // The tile at the cell, or "" when the cell is empty.
    const std::string& GetTile(Vector3Int cell) const;
    bool HasTile(Vector3Int cell) const;
    void SetTile(Vector3Int cell, const std::string& tile);
    void ClearAllTiles();
    size_t TileCount() const { return tiles.size(); }
    const std::unordered_map<Vector3Int, std::string, Vector3IntHash>& Tiles() const { return tiles; }
    // Changes with every SetTile, so drawers can cache what they made of the map.
    unsigned long Version() const { return version; }
    // The tiles in draw order: the top row first, each row left to right.
    const std::vector<std::pair<Vector3Int, std::string>>& TilesInDrawOrder() const;

    Vector3Int WorldToCell(Vector3 world) const;
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    Vector3 CellSize() const;
    // The world box of every tile (empty at the origin when there are none).
    Bounds2D Bounds() const;

private:
    Grid* FindGrid() const;

    std::unordered_map<Vector3Int, std::string, Vector3IntHash> tiles;
    unsigned long id = 0;
    unsigned long version = 0;
    mutable std::vector<std::pair<Vector3Int, std::string>> drawOrder;
    mutable unsigned long drawOrderVersion = ~0ul;
};
