#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

struct FloorSO {
    std::string sprite;
    FloorType floorType = FloorType::None;
    std::string itemName;
    bool tiled = false;
};

struct FloorTableSO {
    std::vector<const FloorSO*> Table;

    // The first style of that type, or nullptr.
    const FloorSO* Get(FloorType type) const;
};
