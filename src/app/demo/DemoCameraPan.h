#pragma once

#include "platform/Component.h"

class Camera;

// Dragging over the room moves the camera sideways, within the room.
class DemoCameraPan : public Component {
public:
    Camera* camera = nullptr;
    float minX = 0;
    float maxX = 0;

    bool HandlesPointer() const override { return true; }
    void OnDrag(const PointerEventData& data) override;
};
