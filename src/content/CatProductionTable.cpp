/*
 * Scans itemTimes for the tier, so a later duplicate entry has no effect.
 */
#include "content/CatProductionTable.h"

#include "content/FirstMatch.h"

float CatProductionTable::GetGauge(ItemTier tier) const
{
    const auto* found = FirstMatch(itemTimes, [tier](const ItemTierGauge& entry) { return entry.itemTier == tier; });
    return found ? found->gauge : 0.0f;
}
