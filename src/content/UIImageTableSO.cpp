/*
 * Finds a workbench's sprite key by type and returns a copy, so callers may keep it after the
 * table changes.
 */
#include "content/UIImageTableSO.h"

#include "content/FirstMatch.h"

std::string UIImageTableSO::GetWorkBenchImage(CraftTableType type) const
{
    const auto* found = FirstMatch(workBenchSpriteTable,
        [type](const WorkBenchSprite& entry) { return entry.type == type; });
    return found ? found->sprite : std::string {};
}
