/*
 * Draws text as a cached picture placed in the rectangle by its anchor. Size, outline and wrap
 * width are turned into screen pixels before the picture is requested.
 */
#include "platform/ui/Text.h"

#include "platform/render/Renderer.h"

#include <cmath>

namespace {

HorizontalAlign HorizontalOf(TextAnchor anchor)
{
    // Anchors run in rows of three, so LowerCenter, value 7, is column 1 and row 2.
    int column = static_cast<int>(anchor) % 3;
    return column == 0 ? HorizontalAlign::Left : column == 1 ? HorizontalAlign::Center : HorizontalAlign::Right;
}

float Share(int step)
{
    return step == 0 ? 0.0f : step == 1 ? 0.5f : 1.0f;
}

}

bool Text::IsVisible() const
{
    return !text.empty() && color.a > 0;
}

void Text::Draw(Renderer& renderer, const UiDrawState& state) const
{
    Color fill = Modulate(color, state.tint, state.alpha);
    if (text.empty() || fill.a == 0)
        return;
    int pixelSize = static_cast<int>(std::lround(fontSize * state.scale.y));
    // A thin outline keeps at least one pixel: width 1 at scale 0.3 would round to 0.
    int outline = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * state.scale.y))) : 0;
    // The outline takes room on both sides. The minimum of 1 keeps a tiny rectangle from yielding
    // 0, the value for no wrapping.
    int wrapWidth = wrap ? std::max(1, static_cast<int>(state.rect.width) - 2 * outline) : 0;
    const TextPicture* picture = renderer.Texts().Render(text, fontStyle, pixelSize, wrapWidth, HorizontalOf(alignment),
        outline);
    if (!picture || !picture->fill)
        return;
    int column = static_cast<int>(alignment) % 3;
    int row = static_cast<int>(alignment) / 3;
    // The spare space is shared out: width 200 less a picture of 120, centred, gives an offset of
    // 40.
    Rect target { state.rect.x + (state.rect.width - picture->width) * Share(column),
        state.rect.y + (state.rect.height - picture->height) * Share(row), static_cast<float>(picture->width),
        static_cast<float>(picture->height) };
    target.x = std::round(target.x);
    target.y = std::round(target.y);
    // The outline goes first so that the fill covers it.
    if (picture->outline)
        renderer.DrawTexture(*picture->outline, target, Modulate(outlineColor, {}, state.alpha));
    renderer.DrawTexture(*picture->fill, target, fill);
}
