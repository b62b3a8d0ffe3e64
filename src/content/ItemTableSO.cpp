/*
 * Finds an item definition by type, returning the listed pointer itself rather than a copy.
 */
#include "content/ItemTableSO.h"

#include "content/FirstMatch.h"

const ItemSO* ItemTableSO::Get(ItemType type) const
{
    const auto* found = FirstMatch(Table, [type](const ItemSO* item) { return item->itemType == type; });
    return found ? *found : nullptr;
}
