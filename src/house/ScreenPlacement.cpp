#include "house/ScreenPlacement.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

void PlaceOverWorldPoint(GameObject& uiObject, Vector3 worldPosition)
{
    Camera* camera = Camera::main();
    auto* rect = uiObject.GetComponent<RectTransform>();
    if (!camera || !rect) {
        Log::Write("ScreenPlacement: no main camera or rectangle for " + uiObject.name);
        return;
    }
    Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    GameObject* parent = uiObject.Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    Vector2 point { screen.x, screen.y };
    if (!parentRect) {
        rect->anchoredPosition = point;
        return;
    }
    // The anchored position counts from the anchor, the local point from the
    // parent's pivot: both are the centre for the notices placed this way.
    rect->anchoredPosition = parentRect->ScreenPointToLocalPoint(point);
}
