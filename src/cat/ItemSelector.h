#pragma once

#include <cstdint>

#include "content/ContentEnums.h"
#include "platform/Component.h"

// The item a filling gauge will produce.
struct RandomItem {
    ItemType itemType = ItemType::Coin;
    // -1: the definition's own picture and amount; 0 and up: an entry of its sprites and amounts.
    int32_t index = -1;
    ItemTier tier = ItemTier::COMMON;
};

// The cat's random draw: nearly always coins of four sizes, rarely one of
// the ingredients the player's pool stage has opened.
class ItemSelector : public Component {
public:
    RandomItem randomItem;
    // The first item type number of the ingredient draw (content; Wood).
    int32_t Ingredient = static_cast<int32_t>(ItemType::Wood);

    RandomItem GetRandomItem();
    RandomItem SelectResource();
    RandomItem SelectIngredient();
    // How many ingredient types the player's stage has opened: 1, 2 or 3.
    int GetItemPoolStage() const;
};
