/*
 * Finds speech lines by type and returns a pointer into dialgoueTable, which changing the table
 * can invalidate.
 */
#include "content/CatDialgoueTable.h"

#include "content/FirstMatch.h"

const std::vector<std::string>* CatDialgoueTable::Get(CatDialogueType type) const
{
    const auto* found = FirstMatch(dialgoueTable, [type](const CatDialgoue& entry) { return entry.type == type; });
    return found ? &found->texts : nullptr;
}
