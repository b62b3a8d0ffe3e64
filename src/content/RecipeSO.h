#pragma once

#include <cstdint>
#include <vector>

#include "content/ContentEnums.h"
#include "content/ItemSO.h"

struct RecipeIngredient {
    const ItemSO* requestItem = nullptr;
    int32_t requiredAmount = 0;
};

// A recipe is identified by its product (ItemSo), by definition or by item type.
struct RecipeSO {
    const ItemSO* ItemSo = nullptr;
    std::vector<RecipeIngredient> recipeIngredients;
    int32_t productionAmount = 1;
    int32_t requiredMoney = 0;
    CraftTableType workBenchType = CraftTableType::Wood_WorkBench;
    bool NoIngredient = false;
};
