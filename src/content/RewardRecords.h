#pragma once

#include <cstdint>

#include "content/ContentEnums.h"
#include "content/ItemSO.h"
#include "content/RecipeSO.h"

// For an item of category Coin, amount is the number of coins.
struct Reward_Item {
    const ItemSO* itemSO = nullptr;
    int32_t amount = 0;
};

struct Reward_Recipe {
    const RecipeSO* recipeSO = nullptr;
};

struct Reward_WorkBench {
    CraftTableType workBenchType = CraftTableType::Wood_WorkBench;
};

// Declared for the content; no table uses it.
struct Reward_ItemPool {
    ItemPoolStage itemPoolStage = ItemPoolStage::Wood;
};
