/*
 * Takes a group of furniture slots from locked to finished. Initialize subscribes to the slots'
 * placed events; each event rescans the group, and once no slot is below Placed the StageManager
 * is told to move on. Opening is split in two: ActiveFurniture adds the quests and sets the
 * states, and ActionActviateFurnitures shows them later. Entries without a furniture don't hold up
 * completion.
 */
#include "house/Set.h"

#include <string>

#include "house/ChallengeFurniture.h"
#include "house/StageManager.h"
#include "platform/Log.h"
#include "player/Player.h"
#include "quest/PlayerQuestTracker.h"

namespace {

constexpr float RevealInterval = 0.5f;

} // namespace

void Set::Initialize()
{
    AddEvents();
    SetLevel();
}

void Set::AddEvents()
{
    for (const ChallengeFurnitureInfo& info : furnitures) {
        // The lambda captures this, so the set must not move afterwards, as it would if the room's
        // setContainer grew. A second call would subscribe each slot again and count one
        // completion twice.
        if (info.challengeFurniture)
            placedListeners.push_back(
                info.challengeFurniture->onFurniturePlacedForData.AddListener([this] { CheckSetCompletedForData(); }));
    }
}

void Set::SetLevel()
{
    for (const ChallengeFurnitureInfo& info : furnitures) {
        if (info.challengeFurniture)
            info.challengeFurniture->SetLevel(requiredLevel);
    }
}

// End is written to the state field only: it raises nothing and redraws
// nothing, so a finished set moves the stage exactly once.
void Set::CheckSetCompletedForData()
{
    for (const ChallengeFurnitureInfo& info : furnitures) {
        ChallengeFurniture* slot = info.challengeFurniture;
        if (!slot)
            continue;
        // Relies on the order of the enum: whatever comes before Placed is unfinished. With slots
        // Placed, unfinished, Placed, the first becomes End and the scan stops; the third stays
        // Placed until a later scan gets past the second.
        if (slot->currentState < FurnitureState::Placed)
            return;
        if (slot->currentState == FurnitureState::Placed)
            slot->currentState = FurnitureState::End;
    }
    if (!StageManager::Instance) {
        Log::Write("Set: no stage manager, the stage stays");
        return;
    }
    StageManager::Instance->LockAlarmOnNextSet();
}

void Set::MakeLockStateFurnitureInThisSet()
{
    for (const ChallengeFurnitureInfo& info : furnitures) {
        ChallengeFurniture* slot = info.challengeFurniture;
        if (!slot)
            continue;
        if (slot->currentState != FurnitureState::Locked)
            slot->currentState = FurnitureState::Locked;
        // Also runs for slots that were Locked already, since the state field alone draws nothing.
        slot->ActionForState();
    }
}

ChallengeFurniture* Set::Find(int32_t id) const
{
    for (const ChallengeFurnitureInfo& info : furnitures) {
        if (info.id == id)
            return info.challengeFurniture;
    }
    return nullptr;
}

SetState Set::Capture() const
{
    SetState state { setNumber, {} };
    state.challengeFurnitureStates.reserve(furnitures.size());
    for (const ChallengeFurnitureInfo& info : furnitures) {
        if (!info.challengeFurniture) {
            Log::Write("Set: slot " + std::to_string(info.id) + " has no furniture and is not saved");
            continue;
        }
        state.challengeFurnitureStates.push_back(info.challengeFurniture->Capture(info.id));
    }
    return state;
}

void Set::Restore(const SetState& state)
{
    for (const ChallengeFurnitureState& slotState : state.challengeFurnitureStates) {
        ChallengeFurniture* slot = Find(slotState.id);
        // Null for an unknown id and also for an entry that has no furniture.
        if (!slot) {
            Log::Write("Room: set " + std::to_string(setNumber) + " has no slot " + std::to_string(slotState.id)
                + ", saved state skipped");
            continue;
        }
        // A saved Placed starts the completion scan in the middle of this loop, so the scan sees
        // the later slots as they were before their own restore.
        slot->Restore(slotState);
    }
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
    // Without a player or tracker only the quests are lost; ActiveFurniture still goes on to set
    // the slots' states.
    if (!tracker) {
        Log::Write("Set: no quest tracker, the set's quests are not added");
        return;
    }
    tracker->AddQuestSet(setQuest);
}

// The coroutine goes on using this set after each wait, so the set and its slot list must stay in
// place until it ends.
Sequence Set::ActionActviateFurnitures()
{
    for (const ChallengeFurnitureInfo& info : furnitures) {
        if (info.challengeFurniture)
            info.challengeFurniture->ActionForState();
        // An entry without furniture still takes its turn, as an empty pause. Three slots show at
        // about 0, 0.5 and 1 second, and the sequence ends at 2.
        co_await WaitSeconds(RevealInterval);
    }
    co_await WaitSeconds(RevealInterval);
}
