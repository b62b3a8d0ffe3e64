#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "interior/GridPlacementData.h"
#include "state/SaveData.h"

class Tilemap;

// Records what stands on the house grid: the furniture grid and the carpet grid.
class EditModeBuilder : public Component {
public:
    // Every world position is turned into a cell with this map.
    Tilemap* contructionTilemap = nullptr;
    GridPlacementData gridPlacementData;
    GridPlacementData carpetGridPlacementData;

    // Carpets go to the carpet grid, everything else to the furniture grid.
    void InsertDataInGrid(bool carpet, Vector3 position, Vector3Int size);
    // The two saved lists become the grids' tables.
    void LoadAndApply(std::vector<PlacementData> placementDatas, std::vector<PlacementData> carpetPlacementData);
};
