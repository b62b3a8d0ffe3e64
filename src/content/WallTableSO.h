#pragma once

#include <string>
#include <vector>

#include "content/ContentEnums.h"

// One wall style; tiled: the picture repeats over the wall instead of stretching.
struct WallSO {
    std::string sprite;
    WallType wallType = WallType::None;
    std::string itemName;
    bool tiled = false;
};

struct WallTableSO {
    std::vector<const WallSO*> Table;

    // The first style of that type, or nullptr.
    const WallSO* Get(WallType type) const;
};
