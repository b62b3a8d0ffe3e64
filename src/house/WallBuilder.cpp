#include "house/WallBuilder.h"

#include "house/WallAndFloor.h"
#include "platform/Log.h"

void WallBuilder::Build(const ItemSO* furnitureSO, const RecipeSO* recipe)
{
    if (wallAndFloor)
        wallAndFloor->ChangeWall(wallType);
    else
        Log::Write("WallBuilder: no wall and floor, the wall stays");
    ClearOwnCell();
    FinishBuild(furnitureSO, recipe);
}
