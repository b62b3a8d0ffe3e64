/*
 * Pays a room's reward into the player. GetReward passes on the pool stages and then the
 * workbenches, and each step tests what it needs for itself, so a missing craft tracker does not
 * stop the stage from changing.
 */
#include "player/RewardAcceter.h"

#include "platform/Log.h"
#include "player/CraftUnlocks.h"
#include "player/Player.h"

void RewardAcceter::GetReward(const RoomReward& reward)
{
    GetItemPool(reward.reward_ItemPools);
    GetWorkBench(reward.reward_WorkBenches);
}

void RewardAcceter::GetItemPool(const std::vector<ItemPoolStage>& stages)
{
    Player* player = Player::Instance;
    if (!player) {
        Log::Write("RewardAcceter: no player to set the item pool stage of");
        return;
    }
    // An empty list leaves the player's stage as it was.
    for (ItemPoolStage stage : stages)
        player->itemPoolStage = stage;
}

void RewardAcceter::GetWorkBench(const std::vector<CraftTableType>& workBenches)
{
    Player* player = Player::Instance;
    if (!player || !player->craftUnlocks) {
        Log::Write("RewardAcceter: no craft tracker to activate workbenches in");
        return;
    }
    for (CraftTableType type : workBenches)
        player->craftUnlocks->ActivateCraft(type);
}
