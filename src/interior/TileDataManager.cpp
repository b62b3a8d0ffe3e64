#include "interior/TileDataManager.h"

#include "platform/Log.h"
#include "platform/render/Grid.h"
#include "platform/render/Tilemap.h"

Vector3Int TileDataManager::WorldToCell(Vector3 worldPos) const
{
    if (!gridLayout) {
        Log::Write("TileDataManager: no grid layout, cell (0, 0, 0) used");
        return {};
    }
    return gridLayout->WorldToCell(worldPos);
}

Vector3 TileDataManager::CellInGameGridToWorld(Vector3Int gridPos) const
{
    if (!gridLayout) {
        Log::Write("TileDataManager: no grid layout, the origin used");
        return {};
    }
    Vector3 world = gridLayout->CellToWorld(gridPos);
    world.z = 0;
    return world;
}

void TileDataManager::RemoveInactiveTile(Vector3Int roomSize, Vector3 anchorPos)
{
    if (!inactiveTilemap) {
        Log::Write("TileDataManager: no inactive tile map, nothing cleared");
        return;
    }
    const Vector3Int start = inactiveTilemap->WorldToCell(anchorPos);
    for (int y = 0; y < roomSize.y; ++y) {
        for (int x = 0; x < roomSize.x; ++x)
            inactiveTilemap->SetTile({ start.x + x, start.y + y, 0 }, "");
    }
}
