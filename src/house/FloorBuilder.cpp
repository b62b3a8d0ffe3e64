/*
 * Changes the floor style at once, frees the builder's cell, then runs the same closing steps as a
 * furniture repair.
 */
#include "house/FloorBuilder.h"

#include "house/WallAndFloor.h"
#include "platform/ReferenceCheck.h"

void FloorBuilder::Build(const ItemSO* furnitureSO, const RecipeSO* recipe)
{
    wallAndFloor->ChangeFloor(floorType);
    ClearOwnCell();
    FinishBuild(furnitureSO, recipe);
}

void FloorBuilder::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("FloorBuilder.wallAndFloor", wallAndFloor);
}
