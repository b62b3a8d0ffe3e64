#pragma once

#include "platform/ui/Graphic.h"

#include <string>

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

// A UI picture: a manifest sprite, or a plain colour when the sprite key is empty.
class Image : public Graphic {
public:
    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 fills from the left (or bottom), 1 from the right (or top).
    int fillOrigin = 0;
    float fillAmount = 1;
    // Fits the sprite into the rectangle keeping its aspect.
    bool preserveAspect = false;

    // Sets the rectangle to the sprite's manifest size (in UI units).
    void SetNativeSize();

    void Draw(Renderer& renderer, const UiDrawState& state) const override;
    bool IsVisible() const override;

    // The part of the rectangle a fill amount shows (screen pixels, y down).
    static Rect FilledRect(Rect rect, FillMethod method, int origin, float amount);
    // The box a picture of the given aspect takes when fitted into the rectangle, centred.
    static Rect FitRect(Rect rect, float aspect);
};
