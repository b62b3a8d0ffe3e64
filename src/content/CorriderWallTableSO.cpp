/*
 * Looks up a corridor wall style; nullptr can also come from a matching entry without one.
 */
#include "content/CorriderWallTableSO.h"

#include "content/FirstMatch.h"

const WallSO* CorriderWallTableSO::Get(WallType type) const
{
    const auto* found = FirstMatch(Table, [type](const CorriderWallSO& entry) { return entry.wallType == type; });
    return found ? found->corriderWall : nullptr;
}
