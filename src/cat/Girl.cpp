#include "cat/Girl.h"

#include "house/HouseGrid.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void Girl::SetPosition(Vector3 position)
{
    gameObject->SetPosition(position);
    if (auto* renderer = gameObject->GetComponent<SpriteRenderer>())
        renderer->sortingOrder = HouseGrid::SortOrderAt(position.y);
}
