/*
 * Searches a table of pointers, so a match is a pointer to an entry and is dereferenced once;
 * entries must not be null.
 */
#include "content/QuestSetTable.h"

#include "content/FirstMatch.h"

const QuestSet* QuestSetTable::Get(QuestSetType type) const
{
    const auto* found = FirstMatch(Table, [type](const QuestSet* set) { return set->questSetType == type; });
    return found ? *found : nullptr;
}
