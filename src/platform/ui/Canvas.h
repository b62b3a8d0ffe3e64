#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Screen.h"

// A screen canvas: its object's rectangle is the whole screen and its
// children are laid out in reference pixels scaled to the screen.
// The scale follows the width/height match like a constant-pixel-size scaler:
// 1 matches the height, so a wider screen gets more room at the sides.
class Canvas : public Component {
public:
    Vector2 referenceResolution { Screen::referenceWidth, Screen::referenceHeight };
    // 0 matches the width, 1 the height, values between blend the two.
    float matchWidthOrHeight = 1;
    // Instead of the match: the canvas grows in one direction so that it is
    // never smaller than the reference in either, so nothing laid out for the
    // reference is cut off on a screen of another shape.
    bool expand = false;
    // Canvases draw in ascending order, all after the world.
    int sortingOrder = 0;

    // Screen pixels per reference pixel.
    float ScaleFactor() const;
};
