/*
 * Keeps two occupancy grids in step with the objects in the house and carries out the placements
 * edit mode asks for. World positions become cells through one tilemap, and the carpet flag picks
 * the grid. A picked object's cells are freed first; placing it or putting it back then records
 * cells again, and a move also updates the position kept in the player's decorations. Both grid
 * tables can be copied out and replaced whole for saving and loading.
 */
#include "editmode/EditModeBuilder.h"

#include <utility>

#include "editmode/CurrentEditModeItem.h"
#include "editmode/EditModeEnterArrow.h"
#include "editmode/EditModeOnOffManager.h"
#include "editmode/EditModePreview.h"
#include "house/Furniture.h"
#include "house/PlacedFigure.h"
#include "interior/Footprint.h"
#include "interior/ISortable.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/Tilemap.h"
#include "player/Player.h"
#include "ui/UIManager.h"

void EditModeBuilder::InsertDataInGrid(bool carpet, Vector3 position, Vector3Int size)
{
    // A reference, so that the entry lands in the member grid and not in a copy.
    GridPlacementData& grid = carpet ? carpetGridPlacementData : gridPlacementData;
    grid.AddObjectAt(contructionTilemap->WorldToCell(position), size);
}

void EditModeBuilder::ClearTileDataForReLocateFurnitureInHouse(Vector3 position, bool carpet)
{
    GridPlacementData& grid = carpet ? carpetGridPlacementData : gridPlacementData;
    // The flag has to match the one used when inserting: an entry recorded with carpet true is
    // looked for on the carpet grid alone.
    grid.RemoveObjectAt(contructionTilemap->WorldToCell(position));
}

void EditModeBuilder::ClearTileDataForInitailIndicator(Vector3 originPos)
{
    RemoveTrashData(originPos);
}

// Works on the furniture grid alone, so a carpet on the same cell keeps its entry.
void EditModeBuilder::RemoveTrashData(Vector3 worldPos)
{
    gridPlacementData.RemoveObjectAt(contructionTilemap->WorldToCell(worldPos));
}

Furniture* EditModeBuilder::PlaceChallengeFurniture(Vector3 worldPos, const ItemSO* challengeFurnitureSO)
{
    if (!challengeFurnitureSO || !furnitureTemplate || !Player::Instance) {
        Log::Write("EditModeBuilder: no item, furniture template or player, nothing placed");
        return nullptr;
    }
    // The given position is turned into the bottom centre for the item's width, the same anchoring
    // the preview uses when it moves.
    const Vector3 position = Footprint::BottomCentre(worldPos, challengeFurnitureSO->Size.x);
    GameObject* object = scene().Instantiate(furnitureTemplate, furnitureTransform, challengeFurnitureSO->itemName);
    object->SetPosition(position);
    auto* furniture = object->GetComponent<Furniture>();
    if (!furniture) {
        Log::Write("EditModeBuilder: the furniture template has no furniture component");
        return nullptr;
    }
    // The links are set before Initialize, so they are in place while it runs.
    LinkToEditMode(*furniture);
    furniture->Initialize(challengeFurnitureSO, Player::Instance->AddDeco(position, challengeFurnitureSO->itemType));
    furniture->Hide();
    return furniture;
}

void EditModeBuilder::PlaceNewFurnitureInInventory(GameObject& editModeTransform, CurrentEditModeItem& targetFurniture)
{
    const ItemSO* item = targetFurniture.itemSO;
    if (!item || !furnitureTemplate || !Player::Instance) {
        Log::Write("EditModeBuilder: no item, furniture template or player, nothing placed");
        return;
    }
    // The preview's own movement has already applied Footprint::BottomCentre, so it is not applied
    // again here.
    const Vector3 position = editModeTransform.Position();
    GameObject* object = scene().Instantiate(furnitureTemplate, furnitureTransform, item->itemName);
    object->SetPosition(position);
    object->transform.localEulerAngles = editModeTransform.transform.localEulerAngles;
    if (auto* furniture = object->GetComponent<Furniture>()) {
        LinkToEditMode(*furniture);
        furniture->Initialize(item, Player::Instance->AddDeco(position, item->itemType));
    } else {
        Log::Write("EditModeBuilder: the furniture template has no furniture component");
    }
    InsertDataInGrid(targetFurniture.carpet, position, item->Size);
    editModePreview->HidePreview();
}

void EditModeBuilder::ReLocateFurnitureInHouse(GameObject& editModeTransform, CurrentEditModeItem& targetFurniture)
{
    GameObject* object = targetFurniture.itemSceneObject;
    const ItemSO* item = targetFurniture.itemSO;
    if (!object || !item) {
        Log::Write("EditModeBuilder: no picked object to move");
        return;
    }
    const Vector3 position = editModeTransform.Position();
    // Picking through the hold gauge switches the object off, so it has to be shown again.
    object->SetActive(true);
    object->SetPosition(position);
    object->transform.localEulerAngles = editModeTransform.transform.localEulerAngles;
    // The old cells were freed when the preview took the object, so only the new ones are
    // recorded.
    InsertDataInGrid(targetFurniture.carpet, position, item->Size);
    if (item->itemType == ItemType::Girl || item->itemType == ItemType::Cat) {
        MoveFigure(*object, position);
        object->layer = RenderLayers::EditMode;
    }
    // The entry is found by id, which is -1 or -2 for the figures, so their stored position
    // follows too if the list holds such an entry.
    MoveDecoration(targetFurniture.id, position);
    editModePreview->HidePreview();
    // Sorting comes last, once the object stands at its new position.
    SetSort(*object);
}

void EditModeBuilder::SetBackFurnitureInHouseInOriginLocation(CurrentEditModeItem& targetFurniture)
{
    GameObject* object = targetFurniture.itemSceneObject;
    if (!object || !targetFurniture.itemSO) {
        Log::Write("EditModeBuilder: no picked object to put back");
        return;
    }
    // Expects these cells to have been freed before, as the preview does when it picks an object
    // up; this records them again.
    InsertDataInGrid(targetFurniture.carpet, object->Position(), targetFurniture.itemSO->Size);
    object->SetActive(true);
}

// The cat and the girl move by their own rule, which takes along what stands
// with them (the cat's landing box of items).
void EditModeBuilder::MoveFigure(GameObject& object, Vector3 position)
{
    // An object without the component stays where the caller has put it.
    if (auto* figure = object.GetComponent<PlacedFigure>())
        figure->SetPosition(position);
}

void EditModeBuilder::MoveDecoration(int32_t id, Vector3 position)
{
    if (!Player::Instance)
        return;
    // Taken by reference, so the assignment changes the stored entry. The search stops at the
    // first match, and an unknown id changes nothing.
    for (PlayerDeco& deco : Player::Instance->playerFurnitures) {
        if (deco.id == id) {
            deco.position = position;
            return;
        }
    }
}

// Furniture, the cat and the girl each know their own drawing order.
void EditModeBuilder::SetSort(GameObject& object)
{
    if (auto* sortable = object.GetComponent<ISortable>())
        sortable->SetSort();
}

void EditModeBuilder::Capture(std::vector<PlacementData>& placementTable,
    std::vector<PlacementData>& carpetPlacementTable) const
{
    // Both tables are copied out and replace whatever the arguments held; later grid changes do
    // not reach the copies.
    placementTable = gridPlacementData.placementTable;
    carpetPlacementTable = carpetGridPlacementData.placementTable;
}

// The grids own their tables; the save cycle copies them back at every save,
// so nothing depends on the record and the grids sharing one list.
void EditModeBuilder::LoadAndApply(std::vector<PlacementData> placementDatas,
    std::vector<PlacementData> carpetPlacementData)
{
    // Replaces each table whole, so an empty list empties its grid. The parameters are taken by
    // value: a caller can move its list in or keep its own.
    gridPlacementData.placementTable = std::move(placementDatas);
    carpetGridPlacementData.placementTable = std::move(carpetPlacementData);
}

// New furniture reaches edit mode and its hold gauge the way the rest of edit
// mode does.
void EditModeBuilder::LinkToEditMode(Furniture& furniture)
{
    furniture.editMode = EditModeOnOffManager::Instance;
    // Either link is null when its singleton does not exist at this moment.
    furniture.enterArrow = UIManager::Instance ? UIManager::Instance->enterArrow : nullptr;
}

void EditModeBuilder::RequiredReferences(ReferenceCheck& check) const
{
    // The furniture template is not listed here; the methods that place new furniture test it
    // themselves.
    check.Require("EditModeBuilder.editModePreview", editModePreview);
    check.Require("EditModeBuilder.contructionTilemap", contructionTilemap);
    check.Require("EditModeBuilder.furnitureTransform", furnitureTransform);
}
