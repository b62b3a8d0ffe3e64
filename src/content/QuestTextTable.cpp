/*
 * Maps a quest behaviour to its phrase, returned as a copy; a missing row and an empty text look
 * the same to callers.
 */
#include "content/QuestTextTable.h"

#include "content/FirstMatch.h"

std::string QuestTextTable::GetString(QuestBehavior behavior) const
{
    const auto* found = FirstMatch(table, [behavior](const QuestText& row) { return row.questBehavior == behavior; });
    return found ? found->questText : std::string {};
}
