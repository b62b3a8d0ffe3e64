#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "interior/PlacementGrids.h"
#include "interior/TileData.h"
#include "platform/Component.h"
#include "platform/Math.h"

class Grid;
class Tilemap;

// World, screen and cell conversions of the house grid, what kind of ground
// each cell is, and the overlay of rooms that are not open yet.
class TileDataManager : public Component {
public:
    Grid* gridLayout = nullptr;
    // The edit-mode builder, whose two grids are queried.
    const PlacementGrids* editModeBuilder = nullptr;
    // 벽지와 바닥 구분하기 위한 데이터들: every painted tile to its group, built at creation.
    std::unordered_map<std::string, const TileData*> dataFromTiles;
    // Every tile painted on the construction and inactive maps is in exactly one group.
    std::vector<TileData> tileDatas;
    Tilemap* inactiveTilemap = nullptr;

    // Throws std::runtime_error when a tile is listed in two groups.
    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    Vector3Int WorldToCell(Vector3 worldPos) const;
    // The world position of the cell's origin corner, on the ground (z 0).
    Vector3 CellInGameGridToWorld(Vector3Int gridPos) const;
    // The cell under a screen point (pixels, y down) through the main camera.
    Vector3Int ScreenToWorldToCell(Vector2 TouchPosition) const;
    // One entry per cell of the box, x fastest, then y, then z.
    std::vector<TileAndTilePosition> GetTilesBlock(BoundsInt area, const Tilemap& tilemap) const;
    // Whether an item needing ItemPlaceableTile may cover the cell, whose
    // construction tile is targetTile, on the carpet or the furniture grid.
    // A tile in no group throws std::out_of_range: content lists every tile.
    bool IsPlaceAbleTile(const std::string& targetTile, TileType ItemPlaceableTile, Vector3Int gridPosition,
        bool isTargetCarpet) const;
    bool IsCheckInactiveTile(Vector3Int gridPosition) const;
    bool IsAlreadyPlacedInCarpetGrid(Vector3Int gridPos) const;
    bool IsAlreadyPlacedInFurnitureGrid(Vector3Int gridPos) const;
    // Clears the overlay over the room's block of cells, which starts at the
    // cell under the anchor; the house is one layer, so the block is one deep
    // whatever the size's z.
    void RemoveInactiveTile(Vector3Int roomSize, Vector3 anchorPos);
};
