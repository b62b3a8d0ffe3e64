/*
 * Finds a tutorial line by its step key; the pointer returned refers into Table, so adding rows
 * can invalidate it.
 */
#include "content/OnBoardingGuideTable.h"

#include "content/FirstMatch.h"

const OnBoardingTextRow* OnBoardingGuideTable::Get(OnBoardType key) const
{
    return FirstMatch(Table, [key](const OnBoardingTextRow& row) { return row.Key == key; });
}
