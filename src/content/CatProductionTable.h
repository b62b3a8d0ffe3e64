#pragma once

#include <cstdint>
#include <vector>

#include "content/ContentEnums.h"

// Gauge units the cat needs to produce an item of one tier.
struct ItemTierGauge {
    ItemTier itemTier = ItemTier::COMMON;
    float gauge = 0;
};

// The designer values of the cat's production: the scene copies them into the
// cat (itemTimes, MaxItemCount) and its item selector (Ingredient).
struct CatProductionTable {
    std::vector<ItemTierGauge> itemTimes;
    int32_t MaxItemCount = 30;
    // The item type number of the first ingredient the cat can draw (Wood).
    int32_t Ingredient = static_cast<int32_t>(ItemType::Wood);

    // The gauge of the first entry of that tier; 0 when the table lacks it.
    float GetGauge(ItemTier tier) const;
};
