/*
 * Keeps the pressed flag from pointer events and invokes onClick after checking afresh that the
 * button may act, whatever the flag says.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"

bool Button::IsInteractable() const
{
    if (!interactable)
        return false;
    // The walk starts at the button's own object, so a group there counts too.
    for (const GameObject* object = gameObject; object; object = object->Parent()) {
        if (auto* group = object->GetComponent<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return true;
}

void Button::OnPointerDown(const PointerEventData&)
{
    pressed = IsInteractable();
}

void Button::OnPointerUp(const PointerEventData&)
{
    pressed = false;
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnDisable()
{
    pressed = false;
}
