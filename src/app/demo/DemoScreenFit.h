#pragma once

#include "platform/Component.h"

// Keeps the camera's letterbox fitted to the window, which may be resized at any time.
class DemoScreenFit : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();
};
