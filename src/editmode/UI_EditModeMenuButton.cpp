#include "editmode/UI_EditModeMenuButton.h"

#include "editmode/EditModeOnOffManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"

void UI_EditModeMenuButton::Start()
{
    if (!button || !editModeOnOffManager) {
        Log::Write("UI_EditModeMenuButton: no button or edit-mode manager to bind");
        return;
    }
    clickListener = button->onClick.AddListener([this] { editModeOnOffManager->EditModeOn(); });
}

void UI_EditModeMenuButton::EditModeUIOn()
{
    if (GeneralUIGroup)
        GeneralUIGroup->SetActive(false);
    if (EditModeUIGroup)
        EditModeUIGroup->SetActive(true);
    if (editModeOnOffManager)
        editModeOnOffManager->culling.DrawOnlyEditing();
}
