/*
 * Finds a level's row; the pointer aims into Table and dies if that reallocates.
 */
#include "content/LevelExpTable.h"

#include "content/FirstMatch.h"

const LevelExpAndReward* LevelExpTable::Get(int32_t level) const
{
    return FirstMatch(Table, [level](const LevelExpAndReward& row) { return row.Level == level; });
}
