#pragma once

#include "platform/render/TextCache.h"
#include "platform/ui/Graphic.h"

#include <string>

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A UI text in NanumSquareRound. Wraps Korean between any two characters
// when wrapping is on; the font size is in UI units.
class Text : public Graphic {
public:
    Text()
    {
        raycastTarget = false;
        color = { 50, 50, 50, 255 };
    }

    std::string text;
    FontStyle fontStyle = FontStyle::Regular;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // An outline this many UI units wide, drawn in outlineColor; 0 for none.
    float outlineWidth = 0;
    Color outlineColor { 0, 0, 0, 255 };

    void Draw(Renderer& renderer, const UiDrawState& state) const override;
    bool IsVisible() const override;
};
