#include "cat/Girl.h"

#include <cmath>

#include "cat/EditModeFigure.h"
#include "editmode/EditModeOnOffManager.h"
#include "house/HouseGrid.h"
#include "interior/Footprint.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"

void Girl::Awake()
{
    if (!spriteRenderer)
        spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
}

// She stands on the cell that holds her, where the spawner and edit mode put
// every figure of her width: the cell's corner, half a cell right for an odd
// width.
void Girl::Start()
{
    const EditModeOnOffManager* editMode = EditModeOnOffManager::Instance;
    if (!editMode || !editMode->tileDataManager) {
        Log::Write("Girl: no tile grid, she stays where she stands");
        SetSort();
        return;
    }
    Vector3 position = HouseGrid::Snap(editMode->tileDataManager, gameObject->Position());
    position.z = 0;
    SetPosition(itemSO ? Footprint::BottomCentre(position, itemSO->Size.x) : position);
}

void Girl::SetPosition(Vector3 position)
{
    gameObject->SetPosition(position);
    SetSort();
}

// Lower figures draw in front, by the same rule as the cat.
void Girl::SetSort()
{
    if (!spriteRenderer)
        return;
    spriteRenderer->sortingOrder = static_cast<int>(std::trunc(-160.0f * gameObject->Position().y));
}

void Girl::OnPointerClick(const PointerEventData&)
{
    if (!EditModeFigure::EditModeIsOn())
        return;
    EditModeFigure::Pick(*gameObject, itemSO, EditModeFigure::GirlId);
}
