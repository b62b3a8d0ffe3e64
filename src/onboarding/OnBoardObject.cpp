/*
 * Finds a tutorial target's real object by its key and tells where it is and whether it is
 * visible. The lookup is repeated on each query, so a target registered or replaced later is
 * picked up without any refresh.
 */
#include "onboarding/OnBoardObject.h"

#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/RectTransform.h"
#include "ui/registry/UIObjectRegistry.h"

void OnBoardObject::Awake()
{
    rectTransform = gameObject->GetComponent<RectTransform>();
}

void OnBoardObject::Show()
{
}

Rect OnBoardObject::GetRect() const
{
    GameObject* target = Registered();
    if (!target)
        return {};
    auto* rect = target->GetComponent<RectTransform>();
    return rect ? rect->ScreenRect() : Rect {};
}

Vector2 OnBoardObject::ScreenPosition() const
{
    return {};
}

bool OnBoardObject::IsTargetShown() const
{
    GameObject* target = Registered();
    return target && target->ActiveInHierarchy();
}

GameObject* OnBoardObject::Registered() const
{
    if (!UIObjectRegistry::Instance) {
        Log::Write("OnBoardObject: no registry to find its target");
        return nullptr;
    }
    // An unregistered key becomes null here, so GetRect returns an empty rectangle and
    // IsTargetShown returns false.
    try {
        return UIObjectRegistry::Instance->Get(key);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}
