#pragma once

#include "interior/GridPlacementData.h"

// The two occupancy grids that edit mode records (EditModeBuilder, above the
// tile queries). The tile queries only read them.
class PlacementGrids {
public:
    virtual ~PlacementGrids() = default;
    virtual const GridPlacementData& FurnitureGrid() const = 0;
    virtual const GridPlacementData& CarpetGrid() const = 0;
};
