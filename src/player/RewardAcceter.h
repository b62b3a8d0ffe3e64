#pragma once

#include <vector>

#include "content/ContentEnums.h"
#include "content/UnLockRoomRewardTable.h"
#include "platform/Component.h"

// Pays the rewards of opening a room: the ingredient pool stages, then the
// workbenches. The row's items and recipes are content only and not paid.
class RewardAcceter : public Component {
public:
    void GetReward(const RoomReward& reward);
    // The last listed stage stays; no event is raised (the room opening raises its own).
    void GetItemPool(const std::vector<ItemPoolStage>& stages);
    void GetWorkBench(const std::vector<CraftTableType>& workBenches);
};
