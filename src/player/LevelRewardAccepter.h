#pragma once

#include <vector>

#include "content/LevelExpTable.h"
#include "content/RewardRecords.h"
#include "platform/Component.h"

// Pays the rewards of the level just reached: items and coins, then recipes,
// then workbenches (a recipe of a workbench granted by the same level needs
// that workbench active already; the content orders its rewards accordingly).
class LevelRewardAccepter : public Component {
public:
    // Copies of the lists of the level being paid.
    std::vector<Reward_Item> levelReward_Items;
    std::vector<Reward_Recipe> levelReward_Recipes;
    std::vector<Reward_WorkBench> levelReward_WorkBenches;
    const LevelExpTable* levelExpTable = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

    void GetReward(int level);

private:
    void PayItems() const;
    void PayRecipes() const;
    void PayWorkBenches() const;
};
