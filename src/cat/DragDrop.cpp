/*
 * Moves a UI element with the pointer and puts it back on release. Awake records the resting
 * position once, and every drag ends there, so moving the element later by other code does not
 * change where it returns to.
 */
#include "cat/DragDrop.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

void DragDrop::Awake()
{
    if (!canvasGroup)
        canvasGroup = gameObject->GetComponent<CanvasGroup>();
    if (!rectTransform)
        rectTransform = gameObject->GetComponent<RectTransform>();
    if (!rectTransform) {
        Log::Write("DragDrop: " + gameObject->name + " has no rectangle to drag");
        return;
    }
    startPosition = rectTransform->anchoredPosition;
}

void DragDrop::OnBeginDrag(const PointerEventData&)
{
    if (canvasGroup)
        canvasGroup->blocksRaycasts = false;
}

// The pointer moves in screen pixels (y down); the rectangle in its parent's units (y up).
void DragDrop::OnDrag(const PointerEventData& data)
{
    if (!rectTransform)
        return;
    // Dividing by the scale turns pixels into parent units: at scale 2, a delta of (10, 6) moves
    // the rectangle 5 right and 3 down.
    const Vector2 scale = rectTransform->ScreenScale();
    if (scale.x == 0 || scale.y == 0)
        return;
    rectTransform->anchoredPosition.x += data.delta.x / scale.x;
    rectTransform->anchoredPosition.y -= data.delta.y / scale.y;
}

void DragDrop::OnEndDrag(const PointerEventData&)
{
    if (canvasGroup)
        canvasGroup->blocksRaycasts = true;
    if (rectTransform)
        rectTransform->anchoredPosition = startPosition;
}
