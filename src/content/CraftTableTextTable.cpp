/*
 * Finds a workbench's display name by type and returns it as the caller's own copy.
 */
#include "content/CraftTableTextTable.h"

#include "content/FirstMatch.h"

std::string CraftTableTextTable::GetString(CraftTableType type) const
{
    const auto* found = FirstMatch(table, [type](const WorkBenchName& entry) { return entry.type == type; });
    return found ? found->name : std::string {};
}
