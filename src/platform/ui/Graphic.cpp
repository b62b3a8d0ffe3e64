/*
 * Multiplies channels as fractions of 255, truncating colour but rounding alpha: 200 by 200 gives
 * red 156, alpha 157.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

Color Modulate(Color base, Color tint, float alpha)
{
    float a = base.a * tint.a / 255.0f * std::clamp(alpha, 0.0f, 1.0f);
    return { static_cast<unsigned char>(base.r * tint.r / 255), static_cast<unsigned char>(base.g * tint.g / 255),
        static_cast<unsigned char>(base.b * tint.b / 255), static_cast<unsigned char>(a + 0.5f) };
}
