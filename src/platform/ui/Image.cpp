/*
 * Draws a sprite or plain colour into the rectangle the canvas supplies, after combining the
 * image's colour with the state's tint and alpha. Draw settles the cases in order: nothing to
 * show, no sprite, nine-slice, then a whole or partly filled picture. A sliced image without a
 * manifest border falls through to the ordinary path. FilledRect and FitRect are pure geometry
 * that Draw applies to screen and texture rectangles alike.
 */
#include "platform/ui/Image.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteManifest.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

void Image::SetNativeSize()
{
    auto* rect = gameObject->GetComponent<RectTransform>();
    if (!rect) {
        Log::Write("Image " + gameObject->name + ": no RectTransform for the native size");
        return;
    }
    Vector2 native = SpriteManifest::SizeIn(sprite, SpriteSpace::UI);
    // An unusable manifest size leaves the rectangle as it was rather than collapsing it.
    if (native.x <= 0 || native.y <= 0)
        return;
    rect->SetSize(native);
}

bool Image::IsVisible() const
{
    return color.a > 0 && (type != ImageType::Filled || fillAmount > 0);
}

Rect Image::FilledRect(Rect rect, FillMethod method, int origin, float amount)
{
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (method == FillMethod::Horizontal) {
        float width = rect.width * amount;
        // The far side stays fixed for a nonzero origin: x 10, width 200 and amount 0.25 give
        // width 50 at x 160.
        return { origin == 0 ? rect.x : rect.x + rect.width - width, rect.y, width, rect.height };
    }
    float height = rect.height * amount;
    // With y pointing down, filling from the bottom means moving the top edge down by the hidden
    // part.
    return { rect.x, origin == 0 ? rect.y + rect.height - height : rect.y, rect.width, height };
}

Rect Image::FitRect(Rect rect, float aspect)
{
    if (aspect <= 0 || rect.height <= 0)
        return rect;
    // A rectangle wider than the picture limits the height: 200 by 100 with aspect 1 gives a 100
    // by 100 box, 50 in from the left.
    if (rect.width / rect.height > aspect) {
        float width = rect.height * aspect;
        return { rect.x + (rect.width - width) / 2, rect.y, width, rect.height };
    }
    float height = rect.width / aspect;
    return { rect.x, rect.y + (rect.height - height) / 2, rect.width, height };
}

void Image::Draw(Renderer& renderer, const UiDrawState& state) const
{
    Color drawn = Modulate(color, state.tint, state.alpha);
    if (drawn.a == 0 || state.rect.width <= 0 || state.rect.height <= 0)
        return;
    Rect rect = state.rect;
    if (sprite.empty()) {
        renderer.FillRect(type == ImageType::Filled ? FilledRect(rect, fillMethod, fillOrigin, fillAmount) : rect,
            drawn);
        return;
    }
    const SpriteEntry* entry = SpriteManifest::Find(sprite);
    if (type == ImageType::Sliced && entry && !entry->border.IsEmpty()) {
        Vector2 native = SpriteManifest::SizeIn(sprite, SpriteSpace::UI);
        Texture* texture = renderer.Pictures().Sprite(sprite, native.x * state.scale.x, native.y * state.scale.y);
        if (!texture) {
            renderer.DrawPlaceholder(rect);
            return;
        }
        // Borders are in the units of the manifest entry's size and need one factor for the
        // texture and another for the screen. With an entry 100 wide, a texture 200 wide and a UI
        // width of 50 at scale 2, a border of 10 cuts 20 texels and covers 10 pixels. The lower
        // bound of 1 prevents a division by zero.
        float toTexture = texture->Width() / std::max(1.0f, entry->size.x);
        const SpriteBorder& border = entry->border;
        float toScreen = state.scale.x * SpriteManifest::SizeIn(sprite, SpriteSpace::UI).x
            / std::max(1.0f, entry->size.x);
        renderer.DrawNineSlice(*texture,
            { border.left * toTexture, border.top * toTexture, border.right * toTexture, border.bottom * toTexture },
            rect, { border.left * toScreen, border.top * toScreen, border.right * toScreen, border.bottom * toScreen },
            drawn);
        return;
    }
    if (preserveAspect && entry && entry->size.y > 0)
        rect = FitRect(rect, entry->size.x / entry->size.y);
    rect = Renderer::Snap(rect);
    // The picture is requested at the size of the snapped rectangle, the same one it is drawn
    // into.
    Texture* texture = renderer.Pictures().Sprite(sprite, rect.width, rect.height);
    if (!texture) {
        renderer.DrawPlaceholder(rect);
        return;
    }
    if (type != ImageType::Filled || fillAmount >= 1) {
        renderer.DrawTexture(*texture, rect, drawn);
        return;
    }
    if (fillAmount <= 0)
        return;
    Rect target = FilledRect(rect, fillMethod, fillOrigin, fillAmount);
    Rect whole { 0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()) };
    // The same share is cut from texture and target, so a partial fill reveals the picture instead
    // of squeezing it: at 0.5, 50 of 100 texels go to 100 of 200 pixels.
    Rect source = FilledRect(whole, fillMethod, fillOrigin, fillAmount);
    renderer.DrawTextureRegion(*texture, source, target, drawn);
}
