#pragma once

#include <cstdint>
#include <vector>

#include "content/ContentEnums.h"

struct ItemSO;

// Gauge units the cat needs to produce an item of one tier.
struct ItemTierGauge {
    ItemTier itemTier = ItemTier::COMMON;
    float gauge = 0;
};

// The designer values of the cat: the scene copies them into the cat
// (itemTimes, MaxItemCount), its item selector (Ingredient), its looks, its
// health and its click goals.
struct CatProductionTable {
    std::vector<ItemTierGauge> itemTimes;
    int32_t MaxItemCount = 30;
    // The item type number of the first ingredient the cat can draw (Wood).
    int32_t Ingredient = static_cast<int32_t>(ItemType::Wood);
    // Seconds without a tap before the cat dozes off.
    float sleepAfterSeconds = 20;
    int32_t maxHelathNumber = 30;
    // The ladder of tap goals, one reward amount of rewardItem per goal.
    std::vector<int32_t> goalCounts;
    std::vector<int32_t> rewardAmounts;
    const ItemSO* rewardItem = nullptr;

    // The gauge of the first entry of that tier; 0 when the table lacks it.
    float GetGauge(ItemTier tier) const;
};
