#pragma once

#include <cstdint>
#include <vector>

#include "content/ItemSO.h"

// The furniture items of one set of slots. Content only: no game operation reads
// these, but the house layout is built to agree with them.
struct FurnitureSet {
    int32_t SET = 0;
    std::vector<const ItemSO*> furnitures;
};

struct FurnitureSetTable {
    std::vector<const FurnitureSet*> Table;

    // The first set with that number, or nullptr.
    const FurnitureSet* Get(int32_t set) const;
};

struct LevelUpRewardSO {
    const ItemSO* item = nullptr;
    int32_t amount = 0;
};
