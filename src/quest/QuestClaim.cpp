#include "quest/QuestClaim.h"

#include "platform/Log.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"

// Handing the items over is itself an inventory change, so every delivery
// quest on that item is recounted.
void QuestClaim::QuestCompleteAction(const PlayerQuestState& quest)
{
    if (!quest.questSO || quest.questSO->behavior != QuestBehavior::Deliver)
        return;
    Player* player = Player::Instance;
    if (!player) {
        Log::Write("QuestClaim: no player to deliver for");
        return;
    }
    player->inventory->PutItemInInventory(quest.questSO->targetSO, -quest.questSO->required);
}

// Coins go to the balance, anything else into the inventory; the experience
// comes last because it may level the player up.
void QuestClaim::AcceptReward(const Quest& quest)
{
    Player* player = Player::Instance;
    if (!player) {
        Log::Write("QuestClaim: no player to pay the quest reward to");
        return;
    }
    for (const Reward_Item& reward : quest.questReward_Items) {
        if (!reward.itemSO)
            continue;
        if (reward.itemSO->itemCategory == ItemCategory::Coin)
            player->playerResource->UpdateMoney(reward.amount);
        else
            player->inventory->PutItemInInventory(reward.itemSO, reward.amount);
    }
    player->UpdateExp(quest.exp);
}

void QuestClaim::ProcessCompleted(PlayerQuestTracker& tracker, const std::shared_ptr<PlayerQuestState>& quest)
{
    if (!quest || !quest->questSO) {
        Log::Write("QuestClaim: no quest to claim");
        return;
    }
    AcceptReward(*quest->questSO);
    tracker.ClearQuest(quest);
}
