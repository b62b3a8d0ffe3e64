/*
 * Finds dialogue lines by type; the result points into the set, which must outlive it.
 */
#include "content/DialogueTable.h"

#include "content/FirstMatch.h"

const std::vector<ScriptData>* DialogueTable::Get(DialgoueType type) const
{
    const auto* found = FirstMatch(dialogueSets, [type](const DialogueSet* set) { return set->type == type; });
    return found ? &(*found)->scripts : nullptr;
}
