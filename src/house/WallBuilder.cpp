/*
 * Repairs a wall slot by giving the room the configured wall style, then runs the inherited steps
 * that clear the cell and finish the build.
 */
#include "house/WallBuilder.h"

#include "house/WallAndFloor.h"
#include "platform/ReferenceCheck.h"

void WallBuilder::Build(const ItemSO* furnitureSO, const RecipeSO* recipe)
{
    wallAndFloor->ChangeWall(wallType);
    ClearOwnCell();
    FinishBuild(furnitureSO, recipe);
}

void WallBuilder::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("WallBuilder.wallAndFloor", wallAndFloor);
}
