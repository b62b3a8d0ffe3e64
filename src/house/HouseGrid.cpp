/*
 * Snaps world positions to their cell and turns height into draw order for the house's pieces.
 */
#include "house/HouseGrid.h"

#include "interior/TileDataManager.h"
#include "platform/Log.h"

namespace HouseGrid {

Vector3 Snap(const TileDataManager* tiles, Vector3 position)
{
    if (!tiles) {
        Log::Write("HouseGrid: no tile queries, the position is not snapped");
        return position;
    }
    return tiles->CellInGameGridToWorld(tiles->WorldToCell(position));
}

int SortOrderAt(float y)
{
    // y 1.5 gives -240, y -0.5 gives 80.
    return static_cast<int>(y * 10 * -16);
}

} // namespace HouseGrid
