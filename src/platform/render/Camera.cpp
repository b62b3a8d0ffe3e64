/*
 * Maps between screen pixels and world units for an orthographic camera, and keeps a list of
 * living cameras from which the main one is picked. Both conversions share one origin and scale,
 * so they undo each other apart from float rounding.
 */
#include "platform/render/Camera.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<Camera*>& Registry()
{
    static std::vector<Camera*> cameras;
    return cameras;
}

}

Rect LetterboxViewport(float screenWidth, float screenHeight, float targetAspect)
{
    if (screenWidth <= 0 || screenHeight <= 0 || targetAspect <= 0)
        return { 0, 0, 1, 1 };
    // A 1600 by 1200 screen with a 16:9 target gives 0.75: full width, 0.75 of the height, and a
    // bar of 0.125 above and below.
    float share = (screenWidth / screenHeight) / targetAspect;
    if (share < 1)
        return { 0, (1 - share) / 2, 1, share };
    // Twice the target aspect gives half the width, with bars of 0.25 at each side.
    return { (1 - 1 / share) / 2, 0, 1 / share, 1 };
}

Camera::Camera()
{
    Registry().push_back(this);
}

Camera::~Camera()
{
    // Without this the list would keep a dangling pointer.
    std::erase(Registry(), this);
}

const std::vector<Camera*>& Camera::All()
{
    return Registry();
}

Camera* Camera::main()
{
    Scene* current = Scene::Current();
    // With several matches, the camera created first wins.
    for (Camera* camera : Registry()) {
        if (camera->isMainCamera && &camera->scene() == current && camera->IsActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

Rect Camera::PixelRect() const
{
    float width = static_cast<float>(Screen::width);
    float height = static_cast<float>(Screen::height);
    return { rect.x * width, rect.y * height, rect.width * width, rect.height * height };
}

float Camera::Aspect() const
{
    Rect pixels = PixelRect();
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

float Camera::PixelsPerUnit() const
{
    // orthographicSize is half the visible height: 1080 pixels at size 5.4 give 100 pixels per
    // unit.
    return orthographicSize > 0 ? PixelRect().height / (2 * orthographicSize) : 1.0f;
}

Vector2 Camera::PixelOrigin() const
{
    Vector2 centre = PixelRect().Center();
    float perUnit = PixelsPerUnit();
    Vector3 position = gameObject->Position();
    // The screen position of the world's origin, rounded to whole pixels. The y sign differs
    // because screen y grows downwards.
    return { std::round(centre.x - position.x * perUnit), std::round(centre.y + position.y * perUnit) };
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    Vector2 origin = PixelOrigin();
    float perUnit = PixelsPerUnit();
    return { (screen.x - origin.x) / perUnit, (origin.y - screen.y) / perUnit, 0 };
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    Vector2 origin = PixelOrigin();
    float perUnit = PixelsPerUnit();
    return { origin.x + world.x * perUnit, origin.y - world.y * perUnit, 0 };
}

Bounds2D Camera::VisibleWorldBounds() const
{
    Vector3 position = gameObject->Position();
    float halfHeight = orthographicSize;
    // Size 5 at aspect 1.6 shows 16 by 10 units.
    float halfWidth = orthographicSize * Aspect();
    return { { position.x - halfWidth, position.y - halfHeight }, { position.x + halfWidth, position.y + halfHeight } };
}
