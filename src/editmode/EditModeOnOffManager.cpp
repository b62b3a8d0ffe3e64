#include "editmode/EditModeOnOffManager.h"

#include "editmode/EditModePreview.h"
#include "editmode/UI_EditModeMenuButton.h"
#include "platform/Log.h"

EditModeOnOffManager* EditModeOnOffManager::Instance = nullptr;

EditModeOnOffManager::EditModeOnOffManager()
{
    Instance = this;
}

EditModeOnOffManager::~EditModeOnOffManager()
{
    if (Instance == this)
        Instance = nullptr;
}

void EditModeOnOffManager::EditModeOn()
{
    isEditMode = true;
    if (!uI_EditModeMenuButton) {
        Log::Write("EditModeOnOffManager: no edit-mode menu button, the screen keeps its UI");
        return;
    }
    uI_EditModeMenuButton->EditModeUIOn();
}

void EditModeOnOffManager::EditModeOff()
{
    isEditMode = false;
    if (!editModePreview) {
        Log::Write("EditModeOnOffManager: no preview to put away");
        return;
    }
    editModePreview->EditModeOff();
}

bool EditModeOnOffManager::ShowPreviewForPlacedItem(const ItemSO* item, GameObject* object, Vector3 position,
    int32_t id)
{
    if (!editModePreview)
        return false;
    editModePreview->InitializeForPlacedItem(item, object, position, id);
    editModePreview->ShowPreview();
    return true;
}
