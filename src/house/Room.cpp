/*
 * Opens a room, on unlock or from a save, and hands the opening, showing and saving of furniture
 * down to its sets. Awake subscribes the sets to their slots, so it has to run before saved states
 * are applied, or a restored Placed would go unheard. Opening a set takes two calls: ActivateSet
 * changes the slots' states, and ActivateSetAction starts the timed sequence that shows them.
 */
#include "house/Room.h"

#include <string>

#include "interior/TileDataManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"

void Room::Awake()
{
    for (Set& set : setContainer)
        set.Initialize();
}

void Room::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("Room.anchor", anchor);
    check.Require("Room.tileDataManager", tileDataManager);
}

void Room::Activate()
{
    isActivated = true;
    if (LockState)
        LockState->SetActive(false);
    RemoveInactiveTile();
}

void Room::ActivateSet(int index)
{
    // The index is not checked here; StageManager makes sure the set exists before it calls.
    setContainer[index].ActiveFurniture();
}

void Room::ActivateSetAction(int index)
{
    StartSequence(setContainer[index].ActionActviateFurnitures());
}

// Each slot is shown at once in its saved state; a saved Placed raises the
// slot's placed event as in play.
void Room::ApplyActivatedSaveData(const std::vector<SetState>& setStates)
{
    isActivated = true;
    if (LockState)
        LockState->SetActive(false);
    for (const SetState& setState : setStates) {
        // Matched by number, not by position, so reordering the sets keeps old saves readable.
        Set* set = FindSet(setState.setNumber);
        if (!set) {
            Log::Write("Room: no set " + std::to_string(setState.setNumber) + ", saved state skipped");
            continue;
        }
        set->Restore(setState);
    }
    RemoveInactiveTile();
}

RoomState Room::Capture(RoomType listedType) const
{
    RoomState state { listedType, {}, isActivated };
    state.setStates.reserve(setContainer.size());
    for (const Set& set : setContainer)
        state.setStates.push_back(set.Capture());
    return state;
}

Set* Room::FindSet(int32_t setNumber)
{
    for (Set& set : setContainer) {
        if (set.setNumber == setNumber)
            return &set;
    }
    return nullptr;
}

void Room::RemoveInactiveTile()
{
    tileDataManager->RemoveInactiveTile(roomSize, anchor->Position());
}
