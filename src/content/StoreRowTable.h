#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/ItemSO.h"

// One row of the store's ingredient section as the scene should build it.
struct StoreRowDefinition {
    const ItemSO* itemSO = nullptr;
    int32_t price = 0;
    // Open from the start of a new game (otherwise it opens with its pool stage).
    bool Opend = false;
    // Message shown when the locked row is tapped.
    std::string alramText;
};

struct StoreRowTable {
    std::vector<StoreRowDefinition> rows;

    // The first row selling that item type, or nullptr.
    const StoreRowDefinition* Get(ItemType type) const;
};
