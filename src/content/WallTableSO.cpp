/*
 * Finds a wall style by type in a table of pointers, whose entries must not be null.
 */
#include "content/WallTableSO.h"

#include "content/FirstMatch.h"

const WallSO* WallTableSO::Get(WallType type) const
{
    const auto* found = FirstMatch(Table, [type](const WallSO* style) { return style->wallType == type; });
    return found ? *found : nullptr;
}
