#include "house/HouseGrid.h"

#include "editmode/EditModeOnOffManager.h"
#include "interior/TileDataManager.h"
#include "platform/Log.h"

namespace HouseGrid {

Vector3 Snap(Vector3 position)
{
    const EditModeOnOffManager* editMode = EditModeOnOffManager::Instance;
    if (!editMode || !editMode->tileDataManager) {
        Log::Write("HouseGrid: no tile queries, the position is not snapped");
        return position;
    }
    const TileDataManager& tiles = *editMode->tileDataManager;
    return tiles.CellInGameGridToWorld(tiles.WorldToCell(position));
}

int SortOrderAt(float y)
{
    return static_cast<int>(y * 10 * -16);
}

} // namespace HouseGrid
