#pragma once

#include "platform/Component.h"

class Camera;

// Letterboxes or pillarboxes the camera's viewport to the picture's fixed
// aspect, every frame, so rotating or resizing takes effect at once. The
// renderer clears the whole output to black first, so the bars are black.
class CameraResoultion : public Component {
public:
    // The camera on the same object, taken each frame.
    Camera* mainCamera = nullptr;

    // Fitted at creation too, so that components starting later see the final viewport.
    void Awake() override;
    void Update() override;

private:
    void Fit();
};
