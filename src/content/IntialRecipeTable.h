#pragma once

#include <vector>

#include "content/RecipeSO.h"

struct InitialRecipe {
    CraftTableType type = CraftTableType::Wood_WorkBench;
    std::vector<const RecipeSO*> recipes;
};

// The recipes a workbench knows from the moment it is activated.
struct IntialRecipeTable {
    std::vector<InitialRecipe> initialRecipes;

    // The recipes of the first entry of that type; an empty list when the table lacks the type.
    const std::vector<const RecipeSO*>& Get(CraftTableType type) const;
};
