#include "app/demo/DemoCameraPan.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

#include <algorithm>

void DemoCameraPan::OnDrag(const PointerEventData& data)
{
    if (!camera)
        return;
    // The room follows the finger, so the camera moves against it.
    Vector3 position = camera->gameObject->Position();
    position.x = std::clamp(position.x - data.delta.x / camera->PixelsPerUnit(), minX, maxX);
    camera->gameObject->SetPosition(position);
}
