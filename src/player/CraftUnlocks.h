#pragma once

#include "content/ContentEnums.h"
#include "content/RecipeSO.h"

// What the level and room rewards unlock at the workbenches. The craft
// tracker stands above the player and implements this; the assembly hands it
// to the player.
class CraftUnlocks {
public:
    virtual ~CraftUnlocks() = default;
    virtual void AddRecipe(const RecipeSO* recipe) = 0;
    virtual void ActivateCraft(CraftTableType type) = 0;
};
