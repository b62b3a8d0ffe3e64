#pragma once

#include "content/ContentEnums.h"
#include "platform/Math.h"

#include <string>

// One flying icon to make: its picture, the category that decides where it
// flies, and where it starts (screen pixels for UI elements).
struct RewardIconEffectDTO {
    std::string image;
    ItemCategory itemCategory = ItemCategory::Inventory;
    Vector2 position;
};
