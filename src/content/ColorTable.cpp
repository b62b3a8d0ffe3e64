/*
 * Looks up a colour's code and returns a copy, which stays valid if the table changes.
 */
#include "content/ColorTable.h"

#include "content/FirstMatch.h"

std::optional<std::string> ColorTable::GetHexCode(ColorEnum code) const
{
    const auto* found = FirstMatch(Table, [code](const ColorDTO& entry) { return entry.colorCode == code; });
    if (!found) {
        return std::nullopt;
    }
    return found->HexCode;
}
