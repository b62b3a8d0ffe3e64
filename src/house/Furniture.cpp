#include "house/Furniture.h"

#include "house/HouseGrid.h"
#include "interior/EditModeOnOffManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

bool EditModeIsOn()
{
    return EditModeOnOffManager::Instance && EditModeOnOffManager::Instance->isEditMode;
}

} // namespace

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

// FIXME: the hold gauge above a pressed placeable object (it fills over the
// edit-mode entry time and then picks the object up into the edit-mode
// preview) and the tap that picks it in edit mode join with edit mode. The
// press is recorded already, under the rules the gauge will follow.
void Furniture::OnPointerDown(const PointerEventData&)
{
    if (!itemSO || !itemSO->placeable || EditModeIsOn() || pointerDowned)
        return;
    pointerDowned = true;
}

void Furniture::OnPointerUp(const PointerEventData&)
{
    if (!itemSO || !itemSO->placeable)
        return;
    pointerDowned = false;
}
