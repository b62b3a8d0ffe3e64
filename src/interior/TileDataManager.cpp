/*
 * Decides whether an item may cover a cell of the house, and converts between world, screen and
 * cell positions. Awake indexes the tile groups by tile key, and the ground checks depend on that
 * index, so it has to run before them. IsPlaceAbleTile combines the ground tile, the overlay of
 * inactive rooms and the occupancy grid of the item's kind. RemoveInactiveTile empties part of the
 * overlay, after which those cells are no longer refused as inactive.
 */
#include "interior/TileDataManager.h"

#include <stdexcept>

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/Camera.h"
#include "platform/render/Grid.h"
#include "platform/render/Tilemap.h"

void TileDataManager::Awake()
{
    // The index stores pointers to the elements of tileDatas. Changing that vector later can leave
    // them dangling, so Awake would have to rebuild the index.
    dataFromTiles.clear();
    for (const TileData& group : tileDatas) {
        for (const std::string& tile : group.tiles) {
            // emplace keeps an existing entry and reports false, so a repeated tile stops here
            // instead of silently keeping the kind of ground listed first.
            if (!dataFromTiles.emplace(tile, &group).second)
                throw std::runtime_error("TileDataManager: the tile " + tile + " is listed in two tile groups");
        }
    }
}

void TileDataManager::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("TileDataManager.gridLayout", gridLayout);
    check.Require("TileDataManager.editModeBuilder", editModeBuilder);
    check.Require("TileDataManager.inactiveTilemap", inactiveTilemap);
}

Vector3Int TileDataManager::WorldToCell(Vector3 worldPos) const
{
    return gridLayout->WorldToCell(worldPos);
}

Vector3 TileDataManager::CellInGameGridToWorld(Vector3Int gridPos) const
{
    Vector3 world = gridLayout->CellToWorld(gridPos);
    world.z = 0;
    return world;
}

Vector3Int TileDataManager::ScreenToWorldToCell(Vector2 TouchPosition) const
{
    Camera* camera = Camera::main();
    if (!camera) {
        Log::Write("TileDataManager: no main camera, cell (0, 0, 0) used");
        return {};
    }
    return WorldToCell(camera->ScreenToWorldPoint({ TouchPosition.x, TouchPosition.y, 0 }));
}

std::vector<TileAndTilePosition> TileDataManager::GetTilesBlock(BoundsInt area, const Tilemap& tilemap) const
{
    std::vector<TileAndTilePosition> block;
    // This also protects the reserve below, where a negative extent would convert to a huge
    // unsigned count.
    if (area.size.x <= 0 || area.size.y <= 0 || area.size.z <= 0)
        return block;
    block.reserve(static_cast<size_t>(area.size.x) * area.size.y * area.size.z);
    for (int z = 0; z < area.size.z; ++z) {
        for (int y = 0; y < area.size.y; ++y) {
            for (int x = 0; x < area.size.x; ++x) {
                const Vector3Int cell { area.position.x + x, area.position.y + y, area.position.z + z };
                // The tile is read from its own layer, but the stored position has z 0.
                block.push_back({ tilemap.GetTile(cell), { cell.x, cell.y, 0 } });
            }
        }
    }
    return block;
}

bool TileDataManager::IsPlaceAbleTile(const std::string& targetTile, TileType ItemPlaceableTile,
    Vector3Int gridPosition, bool isTargetCarpet) const
{
    // A cell without ground is refused before the lookup below, since at throws for a key that is
    // not in the index.
    if (targetTile.empty()) {
        Log::Write("NULL");
        return false;
    }
    if (IsCheckInactiveTile(gridPosition))
        return false;
    if (dataFromTiles.at(targetTile)->tileType != ItemPlaceableTile) {
        Log::Write("tile type broken");
        return false;
    }
    // Only the grid of the item's own kind is asked, so a carpet and a piece of furniture may
    // share a cell.
    return isTargetCarpet ? !IsAlreadyPlacedInCarpetGrid(gridPosition) : !IsAlreadyPlacedInFurnitureGrid(gridPosition);
}

bool TileDataManager::IsCheckInactiveTile(Vector3Int gridPosition) const
{
    const std::string& tile = inactiveTilemap->GetTile(gridPosition);
    // No overlay tile means that nothing marks the cell as inactive.
    if (tile.empty())
        return false;
    return dataFromTiles.at(tile)->tileType == TileType::Inactive;
}

bool TileDataManager::IsAlreadyPlacedInCarpetGrid(Vector3Int gridPos) const
{
    return editModeBuilder->CarpetGrid().Contains(gridPos);
}

bool TileDataManager::IsAlreadyPlacedInFurnitureGrid(Vector3Int gridPos) const
{
    return editModeBuilder->FurnitureGrid().Contains(gridPos);
}

void TileDataManager::RemoveInactiveTile(Vector3Int roomSize, Vector3 anchorPos)
{
    const BoundsInt room { inactiveTilemap->WorldToCell(anchorPos), { roomSize.x, roomSize.y, 1 } };
    // GetTilesBlock returns a finished list, so clearing tiles does not disturb the loop. A room
    // of 4 by 3 cells starting at (2, 1) clears x 2 to 5 and y 1 to 3.
    for (const TileAndTilePosition& entry : GetTilesBlock(room, *inactiveTilemap))
        inactiveTilemap->SetTile(entry.tilePos, "");
}
