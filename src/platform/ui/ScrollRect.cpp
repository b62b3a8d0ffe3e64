/*
 * Moves the content with the pointer and lets it glide after release. A drag records its start,
 * and each move sets the position from that start through Clamp. LateUpdate measures the speed
 * while dragging and afterwards spends it, so both phases share velocity and lastContent.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

RectTransform* ScrollRect::View() const
{
    return viewport ? viewport : gameObject->GetComponent<RectTransform>();
}

Vector2 ScrollRect::Clamp(Vector2 anchored) const
{
    RectTransform* view = View();
    if (!content || !view)
        return anchored;
    // The content is moved for a moment so that the layout itself measures the proposed position;
    // the old one must be restored before returning.
    Vector2 saved = content->anchoredPosition;
    content->anchoredPosition = anchored;
    Rect inner = content->ScreenRect();
    Rect outer = view->ScreenRect();
    Vector2 scale = view->ScreenScale();
    content->anchoredPosition = saved;
    // A content smaller than the view rests at the view's left or top edge.
    float shiftX = 0;
    // With the view at x 100 and wider content at 120, the shift is -20, which closes the gap at
    // the left.
    if (inner.width <= outer.width || inner.x > outer.x)
        shiftX = outer.x - inner.x;
    else if (inner.x + inner.width < outer.x + outer.width)
        shiftX = outer.x + outer.width - (inner.x + inner.width);
    float shiftY = 0;
    if (inner.height <= outer.height || inner.y > outer.y)
        shiftY = outer.y - inner.y;
    else if (inner.y + inner.height < outer.y + outer.height)
        shiftY = outer.y + outer.height - (inner.y + inner.height);
    // Shifts are in screen pixels, so they are divided by the view's scale. Anchored y grows
    // upwards and screen y downwards, hence the minus.
    return { anchored.x + shiftX / scale.x, anchored.y - shiftY / scale.y };
}

void ScrollRect::SetContentPosition(Vector2 anchored)
{
    if (!content)
        return;
    content->anchoredPosition = Clamp(anchored);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data)
{
    RectTransform* view = View();
    if (!content || !view)
        return;
    dragging = true;
    velocity = {};
    dragStartContent = content->anchoredPosition;
    lastContent = dragStartContent;
    // Measuring from the press position counts the movement made before the drag began, and the
    // OnDrag call below applies it at once.
    dragStartLocal = view->ScreenPointToLocalPoint(data.pressPosition);
    OnDrag(data);
}

void ScrollRect::OnDrag(const PointerEventData& data)
{
    RectTransform* view = View();
    if (!dragging || !content || !view)
        return;
    Vector2 moved = view->ScreenPointToLocalPoint(data.position) - dragStartLocal;
    Vector2 target = dragStartContent;
    if (horizontal)
        target.x += moved.x;
    if (vertical)
        target.y += moved.y;
    SetContentPosition(target);
}

void ScrollRect::OnEndDrag(const PointerEventData&)
{
    dragging = false;
}

void ScrollRect::LateUpdate()
{
    if (!content)
        return;
    // Unscaled time keeps the glide independent of the game's time scale. Zero must stop here, as
    // the speed is divided by it.
    float seconds = Time::unscaledDeltaTime;
    if (seconds <= 0)
        return;
    Vector2 position = content->anchoredPosition;
    if (dragging) {
        // The glide after a release keeps the speed of the last frames of the drag.
        Vector2 frameVelocity = (position - lastContent) * (1 / seconds);
        // Averaging smooths uneven frames: from rest, two frames at 100 give 50 and then 75.
        velocity = velocity * 0.5f + frameVelocity * 0.5f;
        lastContent = position;
        return;
    }
    if (!inertia || velocity.Length() < 1) {
        velocity = {};
        return;
    }
    // The power makes the decay independent of frame rate: at rate 0.135, half a second keeps
    // about 0.37 of the speed.
    velocity = velocity * std::pow(decelerationRate, seconds);
    Vector2 wanted = position + velocity * seconds;
    Vector2 clamped = Clamp(wanted);
    // A changed coordinate means an edge was hit, so only that axis stops.
    if (clamped.x != wanted.x)
        velocity.x = 0;
    if (clamped.y != wanted.y)
        velocity.y = 0;
    content->anchoredPosition = clamped;
    lastContent = clamped;
}
