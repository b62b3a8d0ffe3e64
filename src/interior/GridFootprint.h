#pragma once

#include "platform/Math.h"

// The cells an object standing in the house takes on the placement grids: the
// box of size cells from the cell under its world position, on the carpet
// grid or the furniture grid.
struct GridFootprint {
    bool carpet = false;
    Vector3 position;
    Vector3Int size { 1, 1, 1 };
};
