/*
 * Projects the target's offset world position to the screen each LateUpdate, then converts it into
 * the parent rectangle's local units for anchoredPosition.
 */
#include "cat/ScreenFollower.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

void ScreenFollower::LateUpdate()
{
    Follow();
}

void ScreenFollower::Follow()
{
    Camera* camera = Camera::main();
    auto* rect = gameObject->GetComponent<RectTransform>();
    GameObject* parent = gameObject->Parent();
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Without a camera, an own rectangle or a parent rectangle, the element keeps its last
    // position until a later frame has them.
    if (!camera || !rect || !parentRect)
        return;
    const Vector3 screen = camera->WorldToScreenPoint(target->Position() + worldOffset);
    rect->anchoredPosition = parentRect->ScreenPointToLocalPoint(screen.XY());
}

void ScreenFollower::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ScreenFollower.target", target);
}
