/*
 * Places UI rectangles on screen by working down the hierarchy from a canvas. FrameOf climbs to
 * the nearest canvas, takes its whole-screen frame from CanvasFrame and applies ChildFrame once
 * per object on the way back down to the target. A frame carries both its pixel size and its
 * unscaled size, because anchors are resolved against both.
 */
#include "platform/ui/UiFrame.h"

#include "platform/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

Rect UiFrame::ToScreen(float screenHeight) const
{
    // The top edge measured from above: with a screen height of 1080, bottom 100 and height 200
    // give y 780.
    return { left, screenHeight - bottom - height, width, height };
}

UiFrame CanvasFrame(const Canvas& canvas)
{
    float scale = canvas.ScaleFactor();
    float width = static_cast<float>(Screen::width);
    float height = static_cast<float>(Screen::height);
    return { 0, 0, width, height, { scale, scale }, { width / scale, height / scale } };
}

UiFrame ChildFrame(const UiFrame& parent, const GameObject& child)
{
    const RectTransform* rect = child.GetComponent<RectTransform>();
    if (!rect)
        return parent;
    float anchorLeft = parent.left + rect->anchorMin.x * parent.width;
    float anchorRight = parent.left + rect->anchorMax.x * parent.width;
    float anchorBottom = parent.bottom + rect->anchorMin.y * parent.height;
    float anchorTop = parent.bottom + rect->anchorMax.y * parent.height;
    // Equal anchors leave sizeDelta as the whole size; anchors 0 and 1 give the parent's size plus
    // sizeDelta.
    Vector2 localSize { (rect->anchorMax.x - rect->anchorMin.x) * parent.localSize.x + rect->sizeDelta.x,
        (rect->anchorMax.y - rect->anchorMin.y) * parent.localSize.y + rect->sizeDelta.y };
    float pivotX = anchorLeft + (anchorRight - anchorLeft) * rect->pivot.x + rect->anchoredPosition.x * parent.scale.x;
    float pivotY = anchorBottom + (anchorTop - anchorBottom) * rect->pivot.y
        + rect->anchoredPosition.y * parent.scale.y;
    // A mirrored object (negative local scale) still gets a positive width and height.
    Vector2 scale { parent.scale.x * std::fabs(child.transform.localScale.x),
        parent.scale.y * std::fabs(child.transform.localScale.y) };
    float width = localSize.x * scale.x;
    float height = localSize.y * scale.y;
    return { pivotX - width * rect->pivot.x, pivotY - height * rect->pivot.y, width, height, scale, localSize };
}

bool FrameOf(const GameObject& object, UiFrame& frame)
{
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* step = &object; step; step = step->Parent()) {
        canvas = step->GetComponent<Canvas>();
        if (canvas)
            break;
        chain.push_back(step);
    }
    if (!canvas)
        return false;
    frame = CanvasFrame(*canvas);
    // The chain was collected from the object upwards, so it is applied in reverse: each frame
    // needs its parent's first.
    for (auto step = chain.rbegin(); step != chain.rend(); ++step)
        frame = ChildFrame(frame, **step);
    return true;
}
