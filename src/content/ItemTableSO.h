#pragma once

#include <vector>

#include "content/ItemSO.h"

// The item table. It refers to definitions owned elsewhere (the content database
// or a test), like a content asset that lists other assets.
struct ItemTableSO {
    std::vector<const ItemSO*> Table;

    // The first definition with that item type, or nullptr.
    const ItemSO* Get(ItemType type) const;
};
