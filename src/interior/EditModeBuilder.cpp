/*
 * Records and frees grid cells for objects given by world position, and creates the furniture of
 * repaired slots. Both directions use the construction tile map for the conversion, so a position
 * used for recording leads back to the same cell when freeing. Without that map they log and leave
 * the grids as they are.
 */
#include "interior/EditModeBuilder.h"

#include <utility>

#include "house/Furniture.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Tilemap.h"
#include "player/Player.h"

void EditModeBuilder::InsertDataInGrid(bool carpet, Vector3 position, Vector3Int size)
{
    if (!contructionTilemap) {
        Log::Write("EditModeBuilder: no construction tile map, nothing recorded");
        return;
    }
    GridPlacementData& grid = carpet ? carpetGridPlacementData : gridPlacementData;
    // AddObjectAt throws when a covered cell is already taken, and the exception passes through to
    // the caller.
    grid.AddObjectAt(contructionTilemap->WorldToCell(position), size);
}

void EditModeBuilder::ClearTileDataForInitailIndicator(Vector3 originPos)
{
    RemoveTrashData(originPos);
}

void EditModeBuilder::RemoveTrashData(Vector3 worldPos)
{
    if (!contructionTilemap) {
        Log::Write("EditModeBuilder: no construction tile map, nothing freed");
        return;
    }
    // Only the furniture grid is searched, so a carpet recorded at the same cell stays.
    gridPlacementData.RemoveObjectAt(contructionTilemap->WorldToCell(worldPos));
}

Furniture* EditModeBuilder::PlaceChallengeFurniture(Vector3 worldPos, const ItemSO* challengeFurnitureSO)
{
    if (!challengeFurnitureSO || !furnitureTemplate || !Player::Instance) {
        Log::Write("EditModeBuilder: no item, furniture template or player, nothing placed");
        return nullptr;
    }
    Vector3 position = worldPos;
    // The middle of an odd width falls inside a cell, so the object moves half a cell to the
    // right. Placed at x 2.0, a width of 3 stands at 2.25 and a width of 2 stays at 2.0.
    if (challengeFurnitureSO->Size.x & 1)
        position.x += 0.25f;
    GameObject* object = scene().Instantiate(furnitureTemplate, furnitureTransform, challengeFurnitureSO->itemName);
    object->SetPosition(position);
    auto* furniture = object->GetComponent<Furniture>();
    if (!furniture) {
        Log::Write("EditModeBuilder: the furniture template has no furniture component");
        return nullptr;
    }
    // AddDeco gets the shifted position, so the decoration is recorded where the object stands.
    // Its result goes into Initialize, which ties the furniture to that record.
    furniture->Initialize(challengeFurnitureSO, Player::Instance->AddDeco(position, challengeFurnitureSO->itemType));
    furniture->Hide();
    return furniture;
}

// The grids own their tables; the save cycle copies them back at every save,
// so nothing depends on the record and the grids sharing one list.
void EditModeBuilder::LoadAndApply(std::vector<PlacementData> placementDatas, std::vector<PlacementData> carpetPlacementData)
{
    gridPlacementData.placementTable = std::move(placementDatas);
    carpetGridPlacementData.placementTable = std::move(carpetPlacementData);
}
