#pragma once

#include <vector>

#include "content/RewardRecords.h"

struct RoomReward {
    RoomType roomType = RoomType::Room;
    // Held by the content; opening a room pays neither of these two.
    std::vector<Reward_Item> reward_Items;
    std::vector<Reward_Recipe> reward_Recipes;
    std::vector<CraftTableType> reward_WorkBenches;
    std::vector<ItemPoolStage> reward_ItemPools;
};

struct UnLockRoomRewardTable {
    std::vector<RoomReward> Table;

    // A copy of the first row of that room, or an empty row (room type Room, no lists).
    RoomReward Get(RoomType roomType) const;
};
