#pragma once

#include "platform/Component.h"
#include "ui/popup/ClosePopUp.h"
#include "ui/popup/PopUpShowButton.h"
#include "ui/popup/PopupObject.h"

class CraftHub;
class CraftTableTabButton;
class CraftTabButton;
class CraftClosePopup;

// The crafting panel's popup: the hub refreshes its target when the UI hub
// refreshes the open popups.
class CraftPopupObejct : public PopupObject {
public:
    CraftClosePopup* craftClosePopup = nullptr;
    CraftHub* craftHub = nullptr;

    void UpdateUI() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

// Closing the panel empties the hub and selects the default workbench and tab
// for the next opening.
class CraftClosePopup : public ClosePopUp {
public:
    CraftHub* craftHub = nullptr;
    CraftTableTabButton* defaultTable = nullptr;
    CraftTabButton* defaultTab = nullptr;

    void Close() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

// The menu button that opens the crafting panel.
class CraftMenuButton : public PopUpShowButton {
public:
    void ShowPopupPannel() override;
};
