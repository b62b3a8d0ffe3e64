/*
 * Answers layout questions by asking for the object's frame on each call; the class itself stores
 * only the anchors, pivot, position and size delta. Frames measure upwards from the bottom, so
 * conversions to and from screen points need the screen height.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiFrame.h"

namespace {

// An object outside any canvas is laid out on the whole screen at scale 1.
UiFrame FrameOrScreen(const GameObject& object)
{
    UiFrame frame;
    if (FrameOf(object, frame))
        return frame;
    float width = static_cast<float>(Screen::width);
    float height = static_cast<float>(Screen::height);
    UiFrame screen { 0, 0, width, height, { 1, 1 }, { width, height } };
    return ChildFrame(screen, object);
}

}

Vector2 RectTransform::Size() const
{
    return FrameOrScreen(*gameObject).localSize;
}

Rect RectTransform::ScreenRect() const
{
    return FrameOrScreen(*gameObject).ToScreen(static_cast<float>(Screen::height));
}

Vector2 RectTransform::ScreenScale() const
{
    return FrameOrScreen(*gameObject).scale;
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screen) const
{
    UiFrame frame = FrameOrScreen(*gameObject);
    // The pivot is found in screen pixels first, and the distance to it is then divided by the
    // scale. With left 100, width 200 and pivot 0.5 it lies at 200, so a point at 260 with scale 2
    // gives 30.
    float pivotX = frame.left + frame.width * pivot.x;
    float pivotY = frame.bottom + frame.height * pivot.y;
    float upward = static_cast<float>(Screen::height) - screen.y;
    return { (screen.x - pivotX) / frame.scale.x, (upward - pivotY) / frame.scale.y };
}

void RectTransform::Stretch()
{
    anchorMin = { 0, 0 };
    anchorMax = { 1, 1 };
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::SetAnchors(Vector2 minimum, Vector2 maximum)
{
    anchorMin = minimum;
    anchorMax = maximum;
}

void RectTransform::SetSize(Vector2 size)
{
    // Adding the difference works for any anchor span: at size 300 with delta -20, asking for 250
    // gives delta -70. Set the anchors first, because changing them later can change the size
    // again.
    Vector2 current = Size();
    sizeDelta = { sizeDelta.x + size.x - current.x, sizeDelta.y + size.y - current.y };
}
