#pragma once

#include "platform/Component.h"

class RectTransform;

// Shrinks a UI container on screens wider than the picture, so the UI stays
// over the pillarboxed picture; on narrower screens it keeps scale 1.
class CanvasResoultion : public Component {
public:
    // The rectangle of the root canvas.
    RectTransform* canvasRect = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void Update() override;

    // The scale a container gets on a canvas of that size.
    static float ScaleFor(float canvasWidth, float canvasHeight);

private:
    void Fit();
};
