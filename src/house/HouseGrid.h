#pragma once

#include "platform/Math.h"

class TileDataManager;

// The grid arithmetic the house's pieces share.
namespace HouseGrid {

// The origin corner of the cell that contains the position, through the
// tile queries; the position itself when there are none.
Vector3 Snap(const TileDataManager* tiles, Vector3 position);
// Lower objects draw in front: (y × 10 × −16) truncated toward zero.
int SortOrderAt(float y);

} // namespace HouseGrid
