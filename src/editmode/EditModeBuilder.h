#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "content/ItemSO.h"
#include "content/records/SaveData.h"
#include "house/FurniturePlacer.h"
#include "interior/GridPlacementData.h"
#include "interior/PlacementGrids.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class EditModePreview;
class Furniture;
class Tilemap;
struct CurrentEditModeItem;

// Records what stands on the house grid: the furniture grid and the carpet grid.
class EditModeBuilder : public Component, public PlacementGrids, public FurniturePlacer {
public:
    EditModePreview* editModePreview = nullptr;
    // Every world position is turned into a cell with this map.
    Tilemap* contructionTilemap = nullptr;
    GridPlacementData gridPlacementData;
    GridPlacementData carpetGridPlacementData;
    // What a repaired furniture slot becomes, and where such objects live.
    Prefab furnitureTemplate;
    GameObject* furnitureTransform = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

    // Carpets go to the carpet grid, everything else to the furniture grid.
    void InsertDataInGrid(bool carpet, Vector3 position, Vector3Int size);
    // Frees the object at the cell of the position on the grid chosen the same way.
    void ClearTileDataForReLocateFurnitureInHouse(Vector3 position, bool carpet);
    // Frees the furniture-grid object at the cell of the position.
    void ClearTileDataForInitailIndicator(Vector3 originPos) override;
    void RemoveTrashData(Vector3 worldPos) override;
    // The real furniture of a repaired slot, recorded among the player's
    // decorations and returned hidden. The grids do not change: the slot's
    // footprint has been recorded since the new game.
    Furniture* PlaceChallengeFurniture(Vector3 worldPos, const ItemSO* challengeFurnitureSO) override;
    // Edit mode's placements, at the preview's position and rotation.
    void PlaceNewFurnitureInInventory(GameObject& editModeTransform, CurrentEditModeItem& targetFurniture);
    void ReLocateFurnitureInHouse(GameObject& editModeTransform, CurrentEditModeItem& targetFurniture);
    // A picked object never moved, so it goes back to its cells where it stands.
    void SetBackFurnitureInHouseInOriginLocation(CurrentEditModeItem& targetFurniture);
    // The two saved lists become the grids' tables.
    void LoadAndApply(std::vector<PlacementData> placementDatas, std::vector<PlacementData> carpetPlacementData);
    void Capture(std::vector<PlacementData>& placementTable, std::vector<PlacementData>& carpetPlacementTable) const;
    void Restore(std::vector<PlacementData> placementTable, std::vector<PlacementData> carpetPlacementTable)
    {
        LoadAndApply(std::move(placementTable), std::move(carpetPlacementTable));
    }

    const GridPlacementData& FurnitureGrid() const override { return gridPlacementData; }
    const GridPlacementData& CarpetGrid() const override { return carpetGridPlacementData; }

private:
    static void MoveFigure(GameObject& object, Vector3 position);
    static void MoveDecoration(int32_t id, Vector3 position);
    static void SetSort(GameObject& object);
    static void LinkToEditMode(Furniture& furniture);
};
