#include "house/FloorBuilder.h"

#include "house/WallAndFloor.h"
#include "platform/Log.h"

void FloorBuilder::Build(const ItemSO* furnitureSO, const RecipeSO* recipe)
{
    if (wallAndFloor)
        wallAndFloor->ChangeFloor(floorType);
    else
        Log::Write("FloorBuilder: no wall and floor, the floor stays");
    ClearOwnCell();
    FinishBuild(furnitureSO, recipe);
}
