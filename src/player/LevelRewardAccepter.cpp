/*
 * Pays out the rewards of one level. GetReward finds the level's row, copies its three lists into
 * the component and runs the pay steps, which read those copies and not the row. The row and
 * Player::Instance are both tested before anything is paid, so the pay steps use the player
 * without testing it again.
 */
#include "player/LevelRewardAccepter.h"

#include <string>

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "player/CraftUnlocks.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerResource.h"

void LevelRewardAccepter::GetReward(int level)
{
    const LevelExpAndReward* row = levelExpTable->Get(level);
    if (!row) {
        Log::Write("LevelRewardAccepter: level " + std::to_string(level) + " has no row in the level table");
        return;
    }
    if (!Player::Instance) {
        Log::Write("LevelRewardAccepter: no player to pay the level reward to");
        return;
    }
    // Each call replaces all three lists, so nothing from an earlier level is paid again.
    levelReward_Items = row->levelReward_Items;
    levelReward_Recipes = row->levelReward_Recipes;
    levelReward_WorkBenches = row->levelReward_WorkBench;
    PayItems();
    PayRecipes();
    PayWorkBenches();
}

void LevelRewardAccepter::PayItems() const
{
    Player& player = *Player::Instance;
    for (const Reward_Item& reward : levelReward_Items) {
        if (!reward.itemSO)
            continue;
        // Coins go to the balance instead of becoming an inventory entry. A reward whose target
        // component is null is passed over without a log line.
        if (reward.itemSO->itemCategory == ItemCategory::Coin) {
            if (player.playerResource)
                player.playerResource->UpdateMoney(reward.amount);
        } else if (player.inventory) {
            player.inventory->PutItemInInventory(reward.itemSO, reward.amount);
        }
    }
}

void LevelRewardAccepter::PayRecipes() const
{
    CraftUnlocks* unlocks = Player::Instance->craftUnlocks;
    // Unlocks are optional here: without them the level's items are still paid.
    if (!unlocks)
        return;
    for (const Reward_Recipe& reward : levelReward_Recipes)
        unlocks->AddRecipe(reward.recipeSO);
}

void LevelRewardAccepter::PayWorkBenches() const
{
    CraftUnlocks* unlocks = Player::Instance->craftUnlocks;
    if (!unlocks)
        return;
    for (const Reward_WorkBench& reward : levelReward_WorkBenches)
        unlocks->ActivateCraft(reward.workBenchType);
}

void LevelRewardAccepter::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("LevelRewardAccepter.levelExpTable", levelExpTable);
}
