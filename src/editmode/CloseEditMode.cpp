/*
 * Runs the closing of edit mode as a sequence, so that the hide animation can finish before the
 * camera mask, the normal UI and the edit state change and the popup closes.
 */
#include "editmode/CloseEditMode.h"

#include "editmode/EditModeOnOffManager.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "ui/effect/HideAnimator.h"

void CloseEditMode::Close()
{
    StartSequence(CloseAfterAnimation());
}

Sequence CloseEditMode::CloseAfterAnimation()
{
    if (hideAnimator)
        co_await hideAnimator->PlayAnim();
    // Looked up after the wait, so no manager pointer is held across frames.
    EditModeOnOffManager* manager = EditModeOnOffManager::Instance;
    if (manager)
        manager->culling.DrawEverything();
    OnUIgroup->SetActive(true);
    if (manager)
        manager->EditModeOff();
    ClosePopUp::Close();
}

void CloseEditMode::RequiredReferences(ReferenceCheck& check) const
{
    ClosePopUp::RequiredReferences(check);
    check.Require("CloseEditMode.OnUIgroup", OnUIgroup);
}
