#include "interior/EditModeBuilder.h"

#include <utility>

#include "platform/Log.h"
#include "platform/render/Tilemap.h"

void EditModeBuilder::InsertDataInGrid(bool carpet, Vector3 position, Vector3Int size)
{
    if (!contructionTilemap) {
        Log::Write("EditModeBuilder: no construction tile map, nothing recorded");
        return;
    }
    GridPlacementData& grid = carpet ? carpetGridPlacementData : gridPlacementData;
    grid.AddObjectAt(contructionTilemap->WorldToCell(position), size);
}

// The grids own their tables; the save cycle copies them back at every save,
// so nothing depends on the record and the grids sharing one list.
void EditModeBuilder::LoadAndApply(std::vector<PlacementData> placementDatas, std::vector<PlacementData> carpetPlacementData)
{
    gridPlacementData.placementTable = std::move(placementDatas);
    carpetGridPlacementData.placementTable = std::move(carpetPlacementData);
}
