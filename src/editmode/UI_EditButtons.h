#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class EditModeBuilder;
class EditModePreview;
class UI_EditModeItemListView;

// The bar of the four edit buttons: confirm, cancel, mirror and store the
// item in the preview. Every button does nothing while the preview is empty.
class UI_EditButtons : public Component {
public:
    EditModePreview* editModePreview = nullptr;
    EditModeBuilder* editModeBuilder = nullptr;
    UI_EditModeItemListView* itemListView = nullptr;
    Button* cancelBtn = nullptr;
    Button* rotationBtn = nullptr;
    Button* storeBtn = nullptr;
    Button* confirmBtn = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    // Places or moves the held item when every footprint cell is free.
    void TryToConfirmPlacement();
    void CancelPlacement();
    // Mirrors the preview: a half turn about the vertical axis.
    void RotateItem();
    // Puts the held item into the inventory; the cat and the girl stay out.
    void StoreItem();
    void Show();
    void Hide();

private:
    Subscription confirmListener;
    Subscription cancelListener;
    Subscription rotationListener;
    Subscription storeListener;
};
