#pragma once

#include <memory>
#include <vector>

#include "content/ContentEnums.h"
#include "content/ItemSO.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"

// How many of each item the player holds: one entry per item type, in the
// order first obtained. Entries are shared so that a listener can still read
// the entry that was just spent to zero and removed, and so that views can
// tell entries apart by identity.
class Inventory : public Component {
public:
    std::vector<std::shared_ptr<InventoryItem>> inventoryItems;
    // The entry changed last, for the listeners of OnInventoryChanged.
    std::shared_ptr<InventoryItem> updateTargetItem;
    // The entry added last, for the listeners of OnInventoryAdded.
    std::shared_ptr<InventoryItem> AddTargetItem;
    // Raised after an existing entry's amount changed, also when it was removed.
    EventList<> OnInventoryChanged;
    // Raised after a new entry was appended.
    EventList<> OnInventoryAdded;
    // Raised after the list was replaced by a loaded one.
    EventList<> OnInventoryLoaded;

    // The one way to add (amount > 0) or spend (amount < 0); callers check counts first.
    void PutItemInInventory(const ItemSO* itemSO, int amount);
    void UpdateCountInventory(const std::shared_ptr<InventoryItem>& entry, int amount);
    void AddNewItemInInvetory(ItemType itemType, InventoryCategory inventoryCategory, int amount, bool placeable);
    int GetNumberOfItem(const ItemSO* itemSO) const;
    void LoadAndApply(const std::vector<InventoryItem>& items);
    // The entries as save records, in list order.
    std::vector<InventoryItem> Capture() const;
    void Restore(const std::vector<InventoryItem>& items) { LoadAndApply(items); }

private:
    std::shared_ptr<InventoryItem> Find(ItemType itemType) const;
};
