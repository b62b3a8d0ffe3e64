/*
 * Holds one item at a time in a movable preview, colours the cells it would cover and records
 * whether they all accept it. Taking a placed object or a new item fills the current record;
 * ShowPreview and each drag in edit mode then recompute the area, the tiles and the placeable
 * flag. After a placement the record is just marked cleared, while cancelling or leaving edit mode
 * first returns a held item to the list or to its cells.
 */
#include "editmode/EditModePreview.h"

#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "editmode/UI_EditModeItemListView.h"
#include "interior/Footprint.h"
#include "interior/TileDataManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"

void EditModePreview::Awake()
{
    // The preview moves and hides its own object, so the pointer is set here and not listed as a
    // required reference.
    editModePreview = gameObject;
}

void EditModePreview::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("EditModePreview.editModeBuilder", editModeBuilder);
    check.Require("EditModePreview.itemSpriteRenderer", itemSpriteRenderer);
    check.Require("EditModePreview.previewTilemap", previewTilemap);
    check.Require("EditModePreview.contstructionTileMap", contstructionTileMap);
}

void EditModePreview::Start()
{
    if (editModePreview->ActiveSelf())
        Show(false);
}

TileDataManager* EditModePreview::Tiles() const
{
    // Looked up at each call instead of stored; the result is null without a manager or when the
    // manager has no tile data set.
    EditModeOnOffManager* manager = EditModeOnOffManager::Instance;
    return manager ? manager->tileDataManager : nullptr;
}

void EditModePreview::InitializeForPlacedItem(const ItemSO* itemSO, GameObject* targetPlacedItem, Vector3 originPos,
    int id)
{
    if (!itemSO || !targetPlacedItem) {
        Log::Write("EditModePreview: no item or object to pick, nothing held");
        return;
    }
    // An item still held is returned first; overwriting the record would lose the way back to its
    // list or its cells.
    if (!currentEditModeItem.cleared)
        InitializePreview();
    isNewItem = false;
    currentEditModeItem.itemSO = itemSO;
    currentEditModeItem.originRotation = targetPlacedItem->transform.localEulerAngles;
    currentEditModeItem.originPos = originPos;
    currentEditModeItem.itemSceneObject = targetPlacedItem;
    currentEditModeItem.id = id;
    currentEditModeItem.cleared = false;
    currentEditModeItem.carpet = itemSO->carpet;
    editModePreview->SetPosition(originPos);
    editModePreview->transform.localEulerAngles = currentEditModeItem.originRotation;
    SetSpriteAndColliderSize();
    // Frees the picked object's cells so that its own footprint does not count against it. The
    // carpet flag is the one kept in the record, so putting it back writes to the same grid.
    editModeBuilder->ClearTileDataForReLocateFurnitureInHouse(originPos, itemSO->carpet);
}

void EditModePreview::InitializeForNewItem(const ItemSO* itemSO)
{
    if (!itemSO) {
        Log::Write("EditModePreview: no item to take, nothing held");
        return;
    }
    if (!currentEditModeItem.cleared)
        InitializePreview();
    isNewItem = true;
    currentEditModeItem.itemSO = itemSO;
    currentEditModeItem.originRotation = {};
    currentEditModeItem.originPos = {};
    currentEditModeItem.itemSceneObject = nullptr;
    currentEditModeItem.cleared = false;
    currentEditModeItem.carpet = itemSO->carpet;
    // Has to follow the filling of the record, because MoveToCell reads the item's width from it.
    SetInitPosition({ static_cast<float>(Screen::width / 2), static_cast<float>(Screen::height / 2) });
    SetSpriteAndColliderSize();
}

void EditModePreview::ShowPreview()
{
    Show(true);
    CheckPlacable();
}

void EditModePreview::HidePreview()
{
    // The record is released without returning the item anywhere, which suits a finished
    // placement: the item now stands in the house.
    currentEditModeItem.cleared = true;
    ClearPrevArea();
    Show(false);
    PreviewTransformInitalize();
}

void EditModePreview::HidePreviewWhenCanceled()
{
    // Expects a held item: unlike EditModeOff, this does not test cleared before returning it.
    InitializePreview();
    currentEditModeItem.cleared = true;
    Show(false);
}

void EditModePreview::EditModeOff()
{
    // With nothing held the return is skipped, so an item already placed is not given back a
    // second time.
    if (!currentEditModeItem.cleared)
        InitializePreview();
    currentEditModeItem.cleared = true;
    Show(false);
}

void EditModePreview::InitializePreview()
{
    ClearPrevArea();
    // A new item goes back to the list. A picked object was only hidden, so its cells are recorded
    // again and it reappears where it stood.
    if (isNewItem) {
        if (EditModeOnOffManager* manager = EditModeOnOffManager::Instance)
            manager->uI_EditModeItemListView->AddCanceledEditModeItemListView();
        else
            Log::Write("EditModePreview: no edit-mode manager, the held item is not returned");
    } else if (GameObject* object = currentEditModeItem.itemSceneObject) {
        editModeBuilder->SetBackFurnitureInHouseInOriginLocation(currentEditModeItem);
        object->layer = RenderLayers::EditMode;
    }
    PreviewTransformInitalize();
}

void EditModePreview::SetInitPosition(Vector2 initial)
{
    SetPosition(initial);
}

void EditModePreview::SetPosition(Vector2 TouchPosition)
{
    TileDataManager* tiles = Tiles();
    if (!tiles) {
        Log::Write("EditModePreview: no tile data manager, the preview stays");
        return;
    }
    MoveToCell(tiles->ScreenToWorldToCell(TouchPosition));
}

void EditModePreview::MoveToCell(Vector3Int cell)
{
    // Tiles() is not tested here because SetPosition has already made sure that it is not null.
    const Vector3 corner = Tiles()->CellInGameGridToWorld(cell);
    const int width = currentEditModeItem.itemSO ? currentEditModeItem.itemSO->Size.x : 0;
    editModePreview->SetPosition(Footprint::BottomCentre(corner, width));
}

void EditModePreview::SetSpriteAndColliderSize()
{
    const ItemSO* item = currentEditModeItem.itemSO;
    if (!item) {
        Log::Write("EditModePreview: no item to show");
        return;
    }
    itemSpriteRenderer->sprite = item->sprite;
    if (auto* collider = gameObject->GetComponent<BoxCollider2D>()) {
        // Read after the sprite is set, so the size is the new sprite's. The offset of half the
        // height lifts the box above the origin: a height of 2 gives an offset of 1 and a span
        // from 0 to 2.
        const Vector2 size = itemSpriteRenderer->Bounds().Size();
        collider->size = size;
        collider->offset = { 0, size.y * 0.5f };
    }
    UpdateArea();
}

void EditModePreview::UpdateArea()
{
    const ItemSO* item = currentEditModeItem.itemSO;
    if (!item)
        return;
    const Vector3Int cell = previewTilemap->WorldToCell(editModePreview->Position());
    area.size = item->Size;
    // The preview stands at the bottom centre, so half the width is taken off to reach the left
    // cell. The division drops the remainder: at cell 10, a width of 3 covers 9 to 11 and a width
    // of 2 covers 9 and 10.
    area.position = { cell.x - item->Size.x / 2, cell.y, cell.z };
}

void EditModePreview::CheckPlacable()
{
    // One refused cell makes this false, but the loop goes on so that every cell gets its colour.
    placeable = true;
    TileDataManager* tiles = Tiles();
    const ItemSO* item = currentEditModeItem.itemSO;
    if (!tiles || !item) {
        Log::Write("EditModePreview: no item or tile data, nothing checked");
        placeable = false;
        return;
    }
    UpdateArea();
    // Remembered so that ClearPrevArea can find these same cells once the preview has moved.
    prevArea = area;
    for (const TileAndTilePosition& entry : tiles->GetTilesBlock(area, *contstructionTileMap)) {
        if (tiles->IsPlaceAbleTile(entry.tileBase, item->tileType, entry.tilePos, currentEditModeItem.carpet)) {
            previewTilemap->SetTile(entry.tilePos, greenTile);
        } else {
            previewTilemap->SetTile(entry.tilePos, redTile);
            placeable = false;
        }
    }
}

void EditModePreview::ClearPrevArea()
{
    TileDataManager* tiles = Tiles();
    if (!tiles)
        return;
    for (const TileAndTilePosition& entry : tiles->GetTilesBlock(prevArea, *previewTilemap))
        previewTilemap->SetTile(entry.tilePos, "");
}

void EditModePreview::PreviewTransformInitalize()
{
    // Only the rotation is reset; the position stays until the next item is taken.
    editModePreview->transform.localEulerAngles = {};
}

void EditModePreview::OnDrag(const PointerEventData& data)
{
    EditModeOnOffManager* manager = EditModeOnOffManager::Instance;
    if (!manager || !manager->isEditMode)
        return;
    // The order matters: the old tiles are cleared while prevArea still describes them, then the
    // preview moves, then the new cells are checked.
    ClearPrevArea();
    SetPosition(data.position);
    CheckPlacable();
}

void EditModePreview::Show(bool visible)
{
    editModePreview->SetActive(visible);
}
