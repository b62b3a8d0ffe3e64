#pragma once

#include "editmode/EditModeCulling.h"
#include "house/FurnitureEditMode.h"
#include "platform/Component.h"

class EditModeBuilder;
class EditModePreview;
class TileDataManager;
class UI_EditButtons;
class UI_EditModeItemListView;
class UI_EditModeMenuButton;

// Edit mode on or off; other components reach the builder and the tile
// queries through this singleton.
class EditModeOnOffManager : public Component, public FurnitureEditMode {
public:
    static EditModeOnOffManager* Instance;

    UI_EditButtons* ui_EditButtons = nullptr;
    UI_EditModeItemListView* uI_EditModeItemListView = nullptr;
    UI_EditModeMenuButton* uI_EditModeMenuButton = nullptr;
    EditModePreview* editModePreview = nullptr;
    bool isEditMode = false;
    EditModeBuilder* editModeBuilder = nullptr;
    TileDataManager* tileDataManager = nullptr;
    // The main camera's mask in and out of edit mode, switched by the menu
    // button and the close button.
    EditModeCulling culling;

    EditModeOnOffManager();
    ~EditModeOnOffManager() override;

    void RequiredReferences(ReferenceCheck& check) const override;

    // Turns edit mode on and swaps the screen to the edit controls.
    void EditModeOn() override;
    // Turns edit mode off; a held item goes back where it came from.
    void EditModeOff();

    bool IsEditMode() const override { return isEditMode; }
    bool ShowPreviewForPlacedItem(const ItemSO* item, GameObject* object, Vector3 position, int32_t id) override;
};
