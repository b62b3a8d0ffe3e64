/*
 * Finds a store row by the type of the item it sells, passing over rows that have no item.
 */
#include "content/StoreRowTable.h"

#include "content/FirstMatch.h"

const StoreRowDefinition* StoreRowTable::Get(ItemType type) const
{
    return FirstMatch(rows,
        [type](const StoreRowDefinition& row) { return row.itemSO != nullptr && row.itemSO->itemType == type; });
}
