/*
 * Finds a floor style by type; the listed pointers are dereferenced, so none may be null.
 */
#include "content/FloorTableSO.h"

#include "content/FirstMatch.h"

const FloorSO* FloorTableSO::Get(FloorType type) const
{
    const auto* found = FirstMatch(Table, [type](const FloorSO* style) { return style->floorType == type; });
    return found ? *found : nullptr;
}
