#include "house/Furniture.h"

#include "house/FurnitureEditMode.h"
#include "house/FurnitureEnterGauge.h"
#include "house/HouseGrid.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

void Furniture::Start()
{
    tf = &gameObject->transform;
}

void Furniture::Initialize(const ItemSO* item, int32_t decorationId)
{
    itemSO = item;
    id = decorationId;
    if (!spriteRenderer)
        spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    if (!spriteRenderer || !item) {
        Log::Write("Furniture: no renderer or item for " + gameObject->name);
        return;
    }
    spriteRenderer->sprite = item->sprite;
    FitTapArea();
    if (item->carpet)
        spriteRenderer->sortingLayerName = "Rug";
    SetSortOrder();
}

// The area spans the picture's width centred on the position and its height
// above it, like the picture, whose pivot is its bottom centre.
void Furniture::FitTapArea()
{
    auto* area = gameObject->GetComponent<BoxCollider2D>();
    if (!area)
        return;
    Vector2 size = spriteRenderer->DrawSize();
    Vector3 scale = gameObject->transform.localScale;
    if (scale.x != 0 && scale.y != 0)
        size = { size.x / scale.x, size.y / scale.y };
    area->size = size;
    area->offset = { 0, size.y / 2 };
}

void Furniture::Show()
{
    gameObject->SetActive(true);
}

void Furniture::Hide()
{
    gameObject->SetActive(false);
}

void Furniture::SetPosition(Vector3 position)
{
    gameObject->SetPosition(position);
}

void Furniture::SetSort()
{
    SetSortOrder();
}

void Furniture::SetSortOrder()
{
    if (spriteRenderer)
        spriteRenderer->sortingOrder = HouseGrid::SortOrderAt(gameObject->Position().y);
}

// The edit-mode preview takes the object over: it is hidden while picked.
void Furniture::EnterEditMode()
{
    if (!PickIntoPreview())
        return;
    editMode->EditModeOn();
    gameObject->SetActive(false);
    pointerDowned = false;
}

bool Furniture::EditModeIsOn() const
{
    return editMode && editMode->IsEditMode();
}

bool Furniture::PickIntoPreview()
{
    if (!editMode || !editMode->ShowPreviewForPlacedItem(itemSO, gameObject, gameObject->Position(), id)) {
        Log::Write("Furniture: no edit-mode preview, " + gameObject->name + " stays");
        return false;
    }
    return true;
}

// Holding a placeable object fills the gauge above it; a full gauge calls
// EnterEditMode.
void Furniture::OnPointerDown(const PointerEventData&)
{
    if (!itemSO || !itemSO->placeable || EditModeIsOn() || pointerDowned)
        return;
    if (!enterArrow) {
        Log::Write("Furniture: no edit-mode gauge");
        return;
    }
    pointerDowned = true;
    enterArrow->Show(gameObject->Position());
    enterArrow->TryToEnter(this);
}

void Furniture::OnPointerUp(const PointerEventData&)
{
    if (!itemSO || !itemSO->placeable)
        return;
    pointerDowned = false;
    if (enterArrow)
        enterArrow->CancelEnter();
}

// In edit mode a tap picks the object up at once.
void Furniture::OnPointerClick(const PointerEventData&)
{
    if (!itemSO || !itemSO->placeable || !EditModeIsOn())
        return;
    if (PickIntoPreview())
        gameObject->SetActive(false);
}
