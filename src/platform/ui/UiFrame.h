#pragma once

#include "platform/Math.h"

class GameObject;
class Canvas;

// A UI rectangle placed on screen: pixels with y growing UP from the bottom
// of the screen, and the scale from the rectangle's units to pixels.
struct UiFrame {
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;
    Vector2 scale { 1, 1 };
    // The rectangle of an object's own units (before its local scale).
    Vector2 localSize;

    // The same rectangle in screen pixels with y down.
    Rect ToScreen(float screenHeight) const;
};

// The frame of a canvas object: the whole screen at the canvas scale.
UiFrame CanvasFrame(const Canvas& canvas);
// The frame of a child from its parent's frame: from the child's
// RectTransform, or the parent's own frame when the child has none.
UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
// The frame of any object under a canvas (walking up to the canvas); false when there is no canvas above it.
bool FrameOf(const GameObject& object, UiFrame& frame);
