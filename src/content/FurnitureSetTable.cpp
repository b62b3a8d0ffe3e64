/*
 * Finds a furniture set by number, dereferencing listed pointers in order, so none may be null.
 */
#include "content/FurnitureSetTable.h"

#include "content/FirstMatch.h"

const FurnitureSet* FurnitureSetTable::Get(int32_t set) const
{
    const auto* found = FirstMatch(Table, [set](const FurnitureSet* entry) { return entry->SET == set; });
    return found ? *found : nullptr;
}
