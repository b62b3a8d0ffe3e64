#pragma once

#include "platform/EventList.h"
#include "ui/popup/TabShowButton.h"
#include "ui/popup/TabShower.h"

class CraftInventory;

// One category tab of the crafting panel.
class CraftTabButton : public TabShowButton {
public:
    void Awake() override;
    void OnTap() override;

private:
    Subscription clickListener;
};

// Filters the selected workbench's recipe list by the chosen category.
class CraftTabShower : public TabShower {
public:
    CraftInventory* targetCraft = nullptr;
    InventoryCategory currentInventoryCategory = InventoryCategory::None;

    void ShowAll() override;
    void ShowCategory(InventoryCategory inventoryCategory) override;
    void ShowCurrentCategory();
    void SetTargetCraft(CraftInventory* list);
};
