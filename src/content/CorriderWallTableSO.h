#pragma once

#include <vector>

#include "content/WallTableSO.h"

// The style drawn on the corridor wall for one room wall type.
struct CorriderWallSO {
    WallType wallType = WallType::None;
    const WallSO* corriderWall = nullptr;
};

struct CorriderWallTableSO {
    std::vector<CorriderWallSO> Table;

    // The corridor style of the first entry of that room wall type, or nullptr.
    const WallSO* Get(WallType type) const;
};
