#include "house/WallAndFloor.h"

#include "content/FloorTableSO.h"
#include "content/WallTableSO.h"
#include "player/ItemLibrary.h"

// FIXME: the wall, floor and corridor renderers join the component with the
// house's drawing; for now only the current styles change.
void WallAndFloor::ChangeWall(WallType type)
{
    const ItemLibrary* library = ItemLibrary::Instance;
    const WallSO* style = library && library->wallTableSO ? library->wallTableSO->Get(type) : nullptr;
    if (!style)
        return;
    wallType = style->wallType;
}

void WallAndFloor::ChangeFloor(FloorType type)
{
    const ItemLibrary* library = ItemLibrary::Instance;
    const FloorSO* style = library && library->floorTableSO ? library->floorTableSO->Get(type) : nullptr;
    if (!style)
        return;
    floorType = style->floorType;
}
