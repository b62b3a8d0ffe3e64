#pragma once

#include <cstdint>
#include <vector>

#include "content/QuestSet.h"
#include "platform/Sequence.h"

class ChallengeFurniture;

struct ChallengeFurnitureInfo {
    // The slot's key in the save file, unique within its set.
    int32_t id = 0;
    ChallengeFurniture* challengeFurniture = nullptr;
};

// A group of furniture slots of a room that opens together; a plain record
// owned by its room.
struct Set {
    // The set's key in the save file, unique within its room.
    int32_t setNumber = 0;
    const QuestSet* setQuest = nullptr;
    // Completion checking, revealing and saving all go in this order.
    std::vector<ChallengeFurnitureInfo> furnitures;

    // The first slot with that id, or nullptr.
    ChallengeFurniture* Find(int32_t id) const;
    // Opening: the set's quests arrive and every slot takes its opening state,
    // shown later by ActionActviateFurnitures.
    void ActiveFurniture();
    void LoadNextQuest();
    // Shows the slots one after another, half a second of game time apart.
    Sequence ActionActviateFurnitures();
};
