#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/ContentEnums.h"

struct ColorDTO {
    ColorEnum colorCode = ColorEnum::IMPOSSIBLE_RED;
    // "#RRGGBB" or "#RRGGBBAA".
    std::string HexCode;
};

struct ColorTable {
    std::vector<ColorDTO> Table;

    // The hexadecimal code of the first entry with that colour, or nothing.
    std::optional<std::string> GetHexCode(ColorEnum code) const;
};
