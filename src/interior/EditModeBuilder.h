#pragma once

#include <vector>

#include "content/ItemSO.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "interior/GridPlacementData.h"
#include "state/SaveData.h"

class Furniture;
class Tilemap;

// Records what stands on the house grid: the furniture grid and the carpet grid.
class EditModeBuilder : public Component {
public:
    // Every world position is turned into a cell with this map.
    Tilemap* contructionTilemap = nullptr;
    GridPlacementData gridPlacementData;
    GridPlacementData carpetGridPlacementData;
    // What a repaired furniture slot becomes, and where such objects live.
    Prefab furnitureTemplate;
    GameObject* furnitureTransform = nullptr;

    // Carpets go to the carpet grid, everything else to the furniture grid.
    void InsertDataInGrid(bool carpet, Vector3 position, Vector3Int size);
    // Frees the furniture-grid object at the cell of the position.
    void ClearTileDataForInitailIndicator(Vector3 originPos);
    void RemoveTrashData(Vector3 worldPos);
    // The real furniture of a repaired slot, recorded among the player's
    // decorations and returned hidden. The grids do not change: the slot's
    // footprint has been recorded since the new game.
    Furniture* PlaceChallengeFurniture(Vector3 worldPos, const ItemSO* challengeFurnitureSO);
    // The two saved lists become the grids' tables.
    void LoadAndApply(std::vector<PlacementData> placementDatas, std::vector<PlacementData> carpetPlacementData);
};
