#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class Renderer;

// Where and how a graphic is drawn this frame.
struct UiDrawState {
    // Screen pixels, y down.
    Rect rect;
    // Screen pixels per unit of the graphic's rectangle.
    Vector2 scale { 1, 1 };
    // The feedback tint of a pressed or disabled button on the same object.
    Color tint;
    // The product of the canvas groups above.
    float alpha = 1;
};

// Something a canvas draws in its object's rectangle.
class Graphic : public Component {
public:
    Color color;
    // Whether the pointer hit test stops at this graphic.
    bool raycastTarget = true;

    virtual void Draw(Renderer& renderer, const UiDrawState& state) const = 0;
    // Whether drawing would show anything (the driver lists only visible things).
    virtual bool IsVisible() const = 0;
};

// Multiplies two colours channel by channel, then the alpha by an extra factor.
Color Modulate(Color base, Color tint, float alpha);
