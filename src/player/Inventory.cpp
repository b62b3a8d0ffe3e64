/*
 * Keeps the item entries and tells listeners and delivery quests about changes. PutItemInInventory
 * looks up the entry by item type and either changes its amount or appends a new one; both paths
 * store the entry concerned before raising their event, because the events carry no arguments.
 * LoadAndApply and Capture copy the entries, so save records never share them with the live list.
 */
#include "player/Inventory.h"

#include <algorithm>

#include "platform/Log.h"
#include "player/Player.h"
#include "player/QuestProgressSink.h"

void Inventory::PutItemInInventory(const ItemSO* itemSO, int amount)
{
    if (!itemSO) {
        Log::Write("Inventory: no item definition to put in the inventory");
        return;
    }
    // Spending an item that has no entry changes nothing and raises no inventory event, though the
    // quest check below still runs.
    if (auto entry = Find(itemSO->itemType))
        UpdateCountInventory(entry, amount);
    else if (amount > 0)
        AddNewItemInInvetory(itemSO->itemType, itemSO->inventoryCartegory, amount, itemSO->placeable);
    // Delivery quests follow the count of the item, whatever happened above.
    Player* player = Player::Instance;
    if (player && player->questProgress)
        player->questProgress->CheckQuestByBehavior(QuestBehavior::Deliver, itemSO, 1);
}

// An entry that falls to zero or below leaves the list but stays the changed entry.
void Inventory::UpdateCountInventory(const std::shared_ptr<InventoryItem>& entry, int amount)
{
    updateTargetItem = entry;
    entry->UpdateAmount(amount);
    // updateTargetItem still owns the entry after the erase, so listeners can read its amount, for
    // example 0 after spending 3 of 3.
    if (entry->amount <= 0)
        std::erase(inventoryItems, entry);
    OnInventoryChanged.Invoke();
}

void Inventory::AddNewItemInInvetory(ItemType itemType, InventoryCategory inventoryCategory, int amount, bool placeable)
{
    auto entry = std::make_shared<InventoryItem>(itemType, inventoryCategory, amount, placeable);
    inventoryItems.push_back(entry);
    AddTargetItem = entry;
    OnInventoryAdded.Invoke();
}

int Inventory::GetNumberOfItem(const ItemSO* itemSO) const
{
    if (!itemSO)
        return 0;
    auto entry = Find(itemSO->itemType);
    return entry ? entry->amount : 0;
}

void Inventory::LoadAndApply(const std::vector<InventoryItem>& items)
{
    inventoryItems.clear();
    for (const InventoryItem& item : items)
        inventoryItems.push_back(std::make_shared<InventoryItem>(item));
    // Raised once for the whole list; loading raises no added or changed events.
    OnInventoryLoaded.Invoke();
}

std::vector<InventoryItem> Inventory::Capture() const
{
    std::vector<InventoryItem> records;
    records.reserve(inventoryItems.size());
    for (const auto& entry : inventoryItems)
        records.push_back(*entry);
    return records;
}

std::shared_ptr<InventoryItem> Inventory::Find(ItemType itemType) const
{
    auto found = std::find_if(inventoryItems.begin(), inventoryItems.end(),
        [itemType](const auto& entry) { return entry->itemType == itemType; });
    return found == inventoryItems.end() ? nullptr : *found;
}
