#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"
#include "platform/Math.h"

// A group of tiles that share one kind of ground. A tile is the sprite key
// the tile maps hold.
struct TileData {
    std::vector<std::string> tiles;
    TileType tileType = TileType::NoHouse;
};

// The tile at a cell ("" for none) with the cell, z on the ground layer.
struct TileAndTilePosition {
    std::string tileBase;
    Vector3Int tilePos;
};

// An integer box of cells: its first cell and its extent on each axis.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;
};
