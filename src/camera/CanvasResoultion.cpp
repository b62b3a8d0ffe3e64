/*
 * Sets the scale of its own object from the root canvas's proportions, at creation and at each
 * update.
 */
#include "camera/CanvasResoultion.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

// A missing canvas is reported once, at creation, not every frame.
void CanvasResoultion::Awake()
{
    Fit();
}

void CanvasResoultion::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CanvasResoultion.canvasRect", canvasRect);
}

void CanvasResoultion::Update()
{
    Fit();
}

float CanvasResoultion::ScaleFor(float canvasWidth, float canvasHeight)
{
    if (canvasWidth <= 0 || canvasHeight <= 0)
        return 1;
    // On a canvas twice as wide in proportion as PictureAspect the share is 0.5; on a narrower one
    // it exceeds 1 and is capped at 1.
    const float share = PictureAspect / (canvasWidth / canvasHeight);
    return share < 1 ? share : 1;
}

void CanvasResoultion::Fit()
{
    const Rect canvas = canvasRect->ScreenRect();
    const float scale = ScaleFor(canvas.width, canvas.height);
    gameObject->transform.localScale = { scale, scale, 1 };
}
