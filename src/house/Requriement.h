#pragma once

#include <vector>

#include "content/ItemSO.h"

// What a locked room asks before it can be opened: two item or coin amounts
// (rows 0 and 1 of the unlock popup) and a player level (row 2). Only the
// first two entries of each array are read.
struct Requriement {
    std::vector<const ItemSO*> itemSOs;
    std::vector<int> amounts;
    int Level = 0;
};
