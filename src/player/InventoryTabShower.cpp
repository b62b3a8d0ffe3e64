/*
 * Shows or hides the inventory cells to match the selected category. ShowCategory remembers the
 * choice before filtering, so that OnEnable can apply the same filter again when the screen
 * reopens.
 */
#include "player/InventoryTabShower.h"

#include "content/records/SaveData.h"
#include "platform/ReferenceCheck.h"
#include "player/UI_Inventory.h"
#include "player/UI_InventoryItem.h"

void InventoryTabShower::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("InventoryTabShower.uI_Inventory", uI_Inventory);
}

void InventoryTabShower::OnEnable()
{
    Filter();
}

void InventoryTabShower::ShowAll()
{
    for (UI_InventoryItem* cell : uI_Inventory->UI_InventoryItems)
        cell->Show();
}

void InventoryTabShower::ShowCategory(InventoryCategory inventoryCategory)
{
    OffOtherTab();
    shownCategory = inventoryCategory;
    Filter();
}

void InventoryTabShower::Filter()
{
    if (!uI_Inventory)
        return;
    if (shownCategory == InventoryCategory::None) {
        ShowAll();
        return;
    }
    for (UI_InventoryItem* cell : uI_Inventory->UI_InventoryItems) {
        // A cell without an entry matches no category, so it is shown only under None.
        const auto& entry = cell->modelInventoryItem();
        if (entry && entry->inventoryCategory == shownCategory)
            cell->Show();
        else
            cell->Hide();
    }
}
