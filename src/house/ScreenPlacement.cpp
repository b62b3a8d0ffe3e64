/*
 * Turns a world position into an anchored position for a UI rectangle, either right over the point
 * or beside it and kept inside the parent. Both ways start with Prepare, which projects the point
 * through the main camera and finds the rectangles, and then convert the screen point to the
 * parent's local space. BesideAndInside is plain arithmetic and needs neither camera nor objects.
 */
#include "house/ScreenPlacement.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace {

struct Placement {
    RectTransform* rect = nullptr;
    RectTransform* parentRect = nullptr;
    Vector2 screen;
};

// A missing parent rectangle is not a failure here: parentRect stays null and each caller decides
// what to do.
bool Prepare(GameObject& uiObject, Vector3 worldPosition, Placement& placement)
{
    Camera* camera = Camera::main();
    placement.rect = uiObject.GetComponent<RectTransform>();
    if (!camera || !placement.rect) {
        Log::Write("ScreenPlacement: no main camera or rectangle for " + uiObject.name);
        return false;
    }
    Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    placement.screen = { screen.x, screen.y };
    GameObject* parent = uiObject.Parent();
    placement.parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return true;
}

// Keeps a centre inside [low, high] for a box of that half size; a box wider
// than the range is centred in it.
float Inside(float centre, float half, float low, float high)
{
    // Tested first because std::clamp is undefined when its low bound exceeds its high one. A half
    // size of 120 in the range -100 to 100 gives the centre 0.
    if (high - low < 2 * half)
        return (low + high) / 2;
    return std::clamp(centre, low + half, high - half);
}

} // namespace

void PlaceOverWorldPoint(GameObject& uiObject, Vector3 worldPosition)
{
    Placement placement;
    if (!Prepare(uiObject, worldPosition, placement))
        return;
    if (!placement.parentRect) {
        placement.rect->anchoredPosition = placement.screen;
        return;
    }
    // The anchored position counts from the anchor, the local point from the
    // parent's pivot: both are the centre for the notices placed this way.
    placement.rect->anchoredPosition = placement.parentRect->ScreenPointToLocalPoint(placement.screen);
}

Vector2 BesideAndInside(Vector2 point, Vector2 boxSize, Vector2 areaSize, float gap, ScreenInsets insets)
{
    const Vector2 half { boxSize.x / 2, boxSize.y / 2 };
    const float left = -areaSize.x / 2 + insets.left;
    const float right = areaSize.x / 2 - insets.right;
    const float bottom = -areaSize.y / 2 + insets.bottom;
    const float top = areaSize.y / 2 - insets.top;
    float x = point.x + gap + half.x;
    // In an area 1000 wide without insets, a box 200 wide with a gap of 20 beside x = 350 would be
    // centred at 470 and end at 570, past 500, so it goes left to 230.
    if (x + half.x > right)
        x = point.x - gap - half.x;
    // If the left side is too short as well, this slides the box back inside, even over the point.
    return { Inside(x, half.x, left, right), Inside(point.y, half.y, bottom, top) };
}

void PlaceBesideWorldPoint(GameObject& uiObject, Vector3 worldPosition, float gap, ScreenInsets insets)
{
    Placement placement;
    if (!Prepare(uiObject, worldPosition, placement))
        return;
    if (!placement.parentRect) {
        Log::Write("ScreenPlacement: " + uiObject.name + " has no parent rectangle to stay inside");
        return;
    }
    const Vector2 point = placement.parentRect->ScreenPointToLocalPoint(placement.screen);
    placement.rect->anchoredPosition = BesideAndInside(point, placement.rect->Size(), placement.parentRect->Size(), gap,
        insets);
}
