/*
 * Goes through the drawables in list order, drops those on layers the camera does not see, and
 * sends sprites to DrawSprite and tile maps to the chunk cache. Both get the same visible box,
 * worked out once per call, and leave out what lies outside it. The list must arrive already
 * sorted, since nothing here reorders it.
 */
#include "platform/render/WorldPass.h"

#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteManifest.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

// The screen rectangle of a world box.
Rect ScreenRectOf(const Camera& camera, const Bounds2D& bounds)
{
    // World y grows upward and screen y downward, so the top left corner takes the largest y.
    Vector3 topLeft = camera.WorldToScreenPoint({ bounds.min.x, bounds.max.y, 0 });
    Vector3 bottomRight = camera.WorldToScreenPoint({ bounds.max.x, bounds.min.y, 0 });
    return { topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y };
}

// A rotated sprite may reach past its unrotated box; its circumscribed box is safe for culling.
Bounds2D CullingBounds(const SpriteRenderer& sprite)
{
    Bounds2D bounds = sprite.Bounds();
    if (sprite.Rotation() == 0)
        return bounds;
    Vector3 position = sprite.gameObject->Position();
    Vector2 size = bounds.Size();
    // The whole diagonal serves as radius, not half of it, because the sprite turns about its
    // pivot, which may be a corner. A 3 by 4 sprite gives radius 5 and a 10 by 10 box.
    float radius = std::sqrt(size.x * size.x + size.y * size.y);
    return Bounds2D::FromCentre(position.XY(), { 2 * radius, 2 * radius });
}

void DrawSprite(Renderer& renderer, const Camera& camera, const SpriteRenderer& sprite, const Bounds2D& visible)
{
    if (!CullingBounds(sprite).Overlaps(visible))
        return;
    Rect target = Renderer::Snap(ScreenRectOf(camera, sprite.Bounds()));
    // Tested before the lookup, so no picture is requested for an empty size.
    if (sprite.color.a == 0 || target.width <= 0 || target.height <= 0)
        return;
    Texture* texture = renderer.Pictures().Sprite(sprite.sprite, target.width, target.height);
    if (!texture) {
        renderer.DrawPlaceholder(target);
        return;
    }
    bool flippedX = sprite.DrawsFlippedX();
    int flip = (flippedX ? 1 : 0) | (sprite.flipY ? 2 : 0);
    // Mirroring moves the pivot to the other side: 0.25 becomes 0.75, or 60 pixels into a target
    // 80 wide. The y pivot counts from the bottom, hence 1 - y below.
    float pivotX = flippedX ? 1 - sprite.pivot.x : sprite.pivot.x;
    Vector2 centre { pivotX * target.width, (1 - sprite.pivot.y) * target.height };
    renderer.DrawTexture(*texture, target, sprite.color, -sprite.Rotation(), centre, static_cast<Flip>(flip));
}

}

void DrawWorld(Renderer& renderer, const Camera& camera, const std::vector<WorldDrawable>& drawables)
{
    Bounds2D visible = camera.VisibleWorldBounds();
    for (const WorldDrawable& drawable : drawables) {
        if (!camera.Sees(drawable.object->layer))
            continue;
        if (drawable.sprite)
            DrawSprite(renderer, camera, *drawable.sprite, visible);
        else if (drawable.tilemap)
            renderer.TileChunks().Draw(camera, *drawable.tilemap, visible);
    }
}
