#include "house/Set.h"

#include "house/ChallengeFurniture.h"
#include "platform/Log.h"
#include "player/Player.h"
#include "quest/PlayerQuestTracker.h"

namespace {

constexpr float RevealInterval = 0.5f;

} // namespace

ChallengeFurniture* Set::Find(int32_t id) const
{
    for (const ChallengeFurnitureInfo& info : furnitures) {
        if (info.id == id)
            return info.challengeFurniture;
    }
    return nullptr;
}

void Set::ActiveFurniture()
{
    LoadNextQuest();
    for (const ChallengeFurnitureInfo& info : furnitures) {
        if (info.challengeFurniture)
            info.challengeFurniture->SetState(info.challengeFurniture->originState);
    }
}

void Set::LoadNextQuest()
{
    PlayerQuestTracker* tracker = Player::Instance ? Player::Instance->playerQuestTracker : nullptr;
    if (!tracker) {
        Log::Write("Set: no quest tracker, the set's quests are not added");
        return;
    }
    tracker->AddQuestSet(setQuest);
}

Sequence Set::ActionActviateFurnitures()
{
    for (const ChallengeFurnitureInfo& info : furnitures) {
        if (info.challengeFurniture)
            info.challengeFurniture->ActionForState();
        co_await WaitSeconds(RevealInterval);
    }
    co_await WaitSeconds(RevealInterval);
}
