/*
 * Keeps one list of cells in step with the inventory through its three events. Loading makes cells
 * for the saved entries, an addition makes one for AddTargetItem, and a change refreshes the cell
 * of updateTargetItem. The events carry no arguments, so the inventory has to set those fields
 * before raising them. New cells all come from AddCell.
 */
#include "player/UI_Inventory.h"

#include <algorithm>

#include "content/ItemTableSO.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "player/Inventory.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"
#include "player/UI_InventoryItem.h"

void UI_Inventory::Awake()
{
    // The player and its inventory have to be wired before this wakes, as both are used at once.
    inventory = player->inventory;
    loadedListener = inventory->OnInventoryLoaded.AddListener([this] { InitialInventoryView(); });
    addedListener = inventory->OnInventoryAdded.AddListener([this] { AddItemInventoryView(); });
    changedListener = inventory->OnInventoryChanged.AddListener([this] { UpdateInventoryView(); });
}

void UI_Inventory::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("UI_Inventory.player", player);
    check.Require("UI_Inventory.ItemContainer", ItemContainer);
}

// Runs once, when the saved inventory is loaded, so cells already made are
// not removed first.
void UI_Inventory::InitialInventoryView()
{
    for (const auto& entry : inventory->inventoryItems)
        AddCell(entry);
}

void UI_Inventory::AddItemInventoryView()
{
    if (inventory->AddTargetItem)
        AddCell(inventory->AddTargetItem);
}

void UI_Inventory::UpdateInventoryView()
{
    // The first cell showing the changed entry is refreshed and the search ends; an entry without
    // a cell is ignored.
    for (UI_InventoryItem* cell : UI_InventoryItems) {
        if (cell->modelInventoryItem() == inventory->updateTargetItem) {
            cell->UpdateInventoryItemView();
            return;
        }
    }
}

void UI_Inventory::RemoveItem(UI_InventoryItem* item)
{
    // Taken off the list first, so a later update cannot reach a destroyed cell.
    std::erase(UI_InventoryItems, item);
    scene().Destroy(item->gameObject);
}

void UI_Inventory::AddCell(const std::shared_ptr<InventoryItem>& entry)
{
    const ItemLibrary* library = ItemLibrary::Instance;
    // A missing library, table or definition all end as a null item, so one test below covers
    // them.
    const ItemSO* item = library && library->itemTable ? library->itemTable->Get(entry->itemType) : nullptr;
    if (!item || !ItemTemplate) {
        Log::Write("UI_Inventory: no item definition or cell template, no cell made");
        return;
    }
    GameObject* object = scene().Instantiate(ItemTemplate, ItemContainer, "InventoryItem_" + item->itemName);
    auto* cell = object->GetComponent<UI_InventoryItem>();
    if (!cell) {
        Log::Write("UI_Inventory: the cell template has no UI_InventoryItem");
        return;
    }
    cell->Initialize(item->sprite, entry->amount, entry, this);
    cell->SetName(item->itemName);
    UI_InventoryItems.push_back(cell);
}
