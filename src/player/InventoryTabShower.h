#pragma once

#include "ui/popup/TabShower.h"

class UI_Inventory;

// The inventory screen's tab bar: it filters the cells by inventory
// category; the category None shows every cell.
class InventoryTabShower : public TabShower {
public:
    UI_Inventory* uI_Inventory = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    // Cells made while the screen was closed come in the template's state;
    // opening the screen filters them by the tab still selected.
    void OnEnable() override;

    void ShowAll() override;
    void ShowCategory(InventoryCategory inventoryCategory) override;

private:
    void Filter();

    InventoryCategory shownCategory = InventoryCategory::None;
};
