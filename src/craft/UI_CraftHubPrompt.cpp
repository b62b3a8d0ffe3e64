/*
 * Polls the hub in LateUpdate and shows the prompt while no target is set, the target objects
 * otherwise.
 */
#include "craft/UI_CraftHubPrompt.h"

#include "craft/CraftHub.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"

void UI_CraftHubPrompt::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_CraftHubPrompt.craftHub", craftHub);
    check.Require("UI_CraftHubPrompt.prompt", prompt);
}

void UI_CraftHubPrompt::LateUpdate()
{
    const bool empty = craftHub->isEmptyTarget();
    if (prompt->ActiveSelf() != empty)
        prompt->SetActive(empty);
    for (GameObject* object : targetObjects) {
        // Equality means the wrong state: active with no target, or inactive with one. Others are
        // left alone.
        if (object->ActiveSelf() == empty)
            object->SetActive(!empty);
    }
}
