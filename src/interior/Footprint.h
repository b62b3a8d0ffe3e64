#pragma once

#include "platform/Math.h"

// An item stands at the bottom centre of its footprint. The house grid's
// cells are half a unit wide, so for an even width that is the corner of
// the cell it is placed at, and for an odd width half a cell to the right.
namespace Footprint {

inline constexpr float HalfCell = 0.25f;

inline Vector3 BottomCentre(Vector3 cellCorner, int widthInCells)
{
    if (widthInCells & 1)
        cellCorner.x += HalfCell;
    return cellCorner;
}

} // namespace Footprint
