#include "platform/ui/Canvas.h"

#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

float Canvas::ScaleFactor() const
{
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    // Blending in log space keeps a 2x wider and 2x lower screen at scale 1 for a match of 0.5.
    float byWidth = std::log2(Screen::width / referenceResolution.x);
    float byHeight = std::log2(Screen::height / referenceResolution.y);
    if (expand)
        return std::exp2(std::min(byWidth, byHeight));
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}
