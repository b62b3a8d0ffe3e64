#pragma once

#include <cstdint>
#include <vector>

#include "content/RewardRecords.h"

struct LevelExpAndReward {
    int32_t Level = 0;
    // Experience needed at this level to rise to the next one.
    int32_t exp = 0;
    std::vector<Reward_Item> levelReward_Items;
    std::vector<Reward_Recipe> levelReward_Recipes;
    std::vector<Reward_WorkBench> levelReward_WorkBench;
};

struct LevelExpTable {
    std::vector<LevelExpAndReward> Table;

    // The first row whose Level matches, or nullptr (the content holds rows 1 to 8).
    const LevelExpAndReward* Get(int32_t level) const;
};
