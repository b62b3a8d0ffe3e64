#pragma once

#include "platform/Math.h"

// One pointer (mouse or a touch) as the pointer hooks see it. Positions are
// in screen pixels with y growing downwards.
struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    int pointerId = 0;
    bool dragging = false;
};
