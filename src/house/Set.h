#pragma once

#include <cstdint>
#include <vector>

#include "content/QuestSet.h"
#include "content/records/SaveData.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

class ChallengeFurniture;

struct ChallengeFurnitureInfo {
    // The slot's key in the save file, unique within its set.
    int32_t id = 0;
    ChallengeFurniture* challengeFurniture = nullptr;

    // An authoring aid; nothing calls it while the game runs.
    void SetId(int32_t value) { id = value; }
};

// A group of furniture slots of a room that opens together; a plain record
// owned by its room.
struct Set {
    // The set's key in the save file, unique within its room.
    int32_t setNumber = 0;
    const QuestSet* setQuest = nullptr;
    // Completion checking, revealing and saving all go in this order.
    std::vector<ChallengeFurnitureInfo> furnitures;
    // Printed on the lock notice of the set's slots; no code compares it with
    // the player's level.
    int32_t requiredLevel = 1;

    // Called by the room at its creation, once the set sits where it stays:
    // the listeners keep a pointer to the set.
    void Initialize();
    void AddEvents();
    void SetLevel();
    // Runs when a slot enters Placed: finished slots ahead of the first
    // unfinished one become End; when none is unfinished the stage moves on.
    void CheckSetCompletedForData();
    void MakeLockStateFurnitureInThisSet();
    // The first slot with that id, or nullptr.
    ChallengeFurniture* Find(int32_t id) const;
    // Every slot in order.
    SetState Capture() const;
    // Slots are matched by id; a saved slot the set lacks is skipped.
    void Restore(const SetState& state);
    // Opening: the set's quests arrive and every slot takes its opening state,
    // shown later by ActionActviateFurnitures.
    void ActiveFurniture();
    void LoadNextQuest();
    // Shows the slots one after another, half a second of game time apart.
    Sequence ActionActviateFurnitures();

    // The slots' placement listeners, which point at this set.
    std::vector<Subscription> placedListeners {};
};
