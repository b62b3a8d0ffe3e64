/*
 * A click only asks the manager to turn edit mode on. The screen change is a separate step,
 * EditModeUIOn, which hides the general group, shows the edit group and then limits drawing
 * through the manager's culling.
 */
#include "editmode/UI_EditModeMenuButton.h"

#include "editmode/EditModeOnOffManager.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"

void UI_EditModeMenuButton::Start()
{
    clickListener = button->onClick.AddListener([this] { editModeOnOffManager->EditModeOn(); });
}

void UI_EditModeMenuButton::EditModeUIOn()
{
    GeneralUIGroup->SetActive(false);
    EditModeUIGroup->SetActive(true);
    editModeOnOffManager->culling.DrawOnlyEditing();
}

void UI_EditModeMenuButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_EditModeMenuButton.button", button);
    check.Require("UI_EditModeMenuButton.EditModeUIGroup", EditModeUIGroup);
    check.Require("UI_EditModeMenuButton.GeneralUIGroup", GeneralUIGroup);
    check.Require("UI_EditModeMenuButton.editModeOnOffManager", editModeOnOffManager);
}
