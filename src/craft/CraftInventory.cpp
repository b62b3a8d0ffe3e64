/*
 * Fills one workbench's recipe list with cells and keeps their owned counts current.
 * InitializeProducts and AddProduct create a cell per product under Container, each starting with
 * the count found in the inventory. After Awake, the two inventory events drive the updates: each
 * handler reads the item the inventory has just recorded as its target and passes its amount to
 * the cells of that type.
 */
#include "craft/CraftInventory.h"

#include "craft/CraftInventoryCell.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "player/Inventory.h"
#include "player/Player.h"

void CraftInventory::Awake()
{
    inventory = player->inventory;
    changedListener = inventory->OnInventoryChanged.AddListener([this] { UpdateInventoryView(); });
    addedListener = inventory->OnInventoryAdded.AddListener([this] { AddInventoryView(); });
}

void CraftInventory::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CraftInventory.Container", Container);
    check.Require("CraftInventory.craftHub", craftHub);
    check.Require("CraftInventory.player", player);
}

void CraftInventory::InitializeProducts(const std::vector<ItemType>& products)
{
    for (ItemType product : products)
        AddProduct(product);
}

void CraftInventory::AddProduct(ItemType product)
{
    if (!cellTemplate) {
        Log::Write("craft inventory has no cell template");
        return;
    }
    GameObject* object = scene().Instantiate(cellTemplate, Container, "CraftCell");
    auto* cell = object->GetComponent<CraftInventoryCell>();
    if (!cell) {
        Log::Write("craft cell template has no CraftInventoryCell");
        return;
    }
    // Until Awake has set inventory, OwnedCount gives 0; a later inventory event for this item
    // brings the cell up to date.
    cell->Initialize(product, craftHub, OwnedCount(product));
    cells.push_back(cell);
}

void CraftInventory::UpdateInventoryView()
{
    const auto& entry = inventory->updateTargetItem;
    if (entry)
        ShowAmountOf(entry->itemType, entry->amount);
}

void CraftInventory::AddInventoryView()
{
    const auto& entry = inventory->AddTargetItem;
    if (entry)
        ShowAmountOf(entry->itemType, entry->amount);
}

void CraftInventory::Show()
{
    gameObject->SetActive(true);
}

void CraftInventory::Hide()
{
    gameObject->SetActive(false);
}

int CraftInventory::OwnedCount(ItemType type) const
{
    if (!inventory)
        return 0;
    for (const auto& entry : inventory->inventoryItems) {
        // The first entry of the type decides the count; amounts are not summed over several
        // entries.
        if (entry->itemType == type)
            return entry->amount;
    }
    return 0;
}

void CraftInventory::ShowAmountOf(ItemType type, int amount)
{
    // An item without a cell here changes nothing, so events for unrelated items need no
    // filtering.
    for (auto* cell : cells) {
        if (cell->itemType == type)
            cell->UpdateAmount(amount);
    }
}
