/*
 * Holds the edit-mode flag and the links to the builder, the preview and the tile data, published
 * through a static pointer. Switching sets the flag first and then passes the change on: to the
 * menu button's UI when entering, to the preview when leaving.
 */
#include "editmode/EditModeOnOffManager.h"

#include "editmode/EditModePreview.h"
#include "editmode/UI_EditModeMenuButton.h"
#include "platform/ReferenceCheck.h"

EditModeOnOffManager* EditModeOnOffManager::Instance = nullptr;

EditModeOnOffManager::EditModeOnOffManager()
{
    Instance = this;
}

EditModeOnOffManager::~EditModeOnOffManager()
{
    // Keeps the pointer of a newer instance from being cleared by an older one.
    if (Instance == this)
        Instance = nullptr;
}

void EditModeOnOffManager::EditModeOn()
{
    isEditMode = true;
    uI_EditModeMenuButton->EditModeUIOn();
}

void EditModeOnOffManager::EditModeOff()
{
    isEditMode = false;
    editModePreview->EditModeOff();
}

bool EditModeOnOffManager::ShowPreviewForPlacedItem(const ItemSO* item, GameObject* object, Vector3 position,
    int32_t id)
{
    // False tells the caller that there is no preview to pick with; true says only that the
    // preview was asked.
    if (!editModePreview)
        return false;
    editModePreview->InitializeForPlacedItem(item, object, position, id);
    editModePreview->ShowPreview();
    return true;
}

void EditModeOnOffManager::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("EditModeOnOffManager.ui_EditButtons", ui_EditButtons);
    check.Require("EditModeOnOffManager.uI_EditModeItemListView", uI_EditModeItemListView);
    check.Require("EditModeOnOffManager.uI_EditModeMenuButton", uI_EditModeMenuButton);
    check.Require("EditModeOnOffManager.editModePreview", editModePreview);
    check.Require("EditModeOnOffManager.editModeBuilder", editModeBuilder);
    check.Require("EditModeOnOffManager.tileDataManager", tileDataManager);
}
