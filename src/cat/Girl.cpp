#include "cat/Girl.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void Girl::SetPosition(Vector3 position)
{
    gameObject->SetPosition(position);
    SetSort();
}

void Girl::SetSort()
{
    if (auto* renderer = gameObject->GetComponent<SpriteRenderer>())
        renderer->sortingOrder = static_cast<int>(std::trunc(-160.0f * gameObject->Position().y));
}
