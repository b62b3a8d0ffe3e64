/*
 * Draws the item for a filling in two steps: one roll picks coin or ingredient, a second picks the
 * coin size or ingredient type. The result is also kept in randomItem.
 */
#include "cat/ItemSelector.h"

#include <string>

#include "platform/Log.h"
#include "platform/Random.h"
#include "player/Player.h"

namespace {

// Out of 1050 draws, the last 30 are ingredients.
constexpr int DrawRange = 1050;
// Draws 1020 to 1049 are ingredients, 30 in 1050 or 1 in 35.
constexpr int IngredientFrom = 1020;

struct CoinSize {
    int from;
    int index;
    ItemTier tier;
};

// Out of 1000 coin draws; the larger coins are the coin definition's alternatives.
constexpr CoinSize CoinSizes[] = {
    { 998, 2, ItemTier::EPIC },
    { 980, 1, ItemTier::RARE },
    { 950, 0, ItemTier::UNCOMMON },
    { 0, -1, ItemTier::COMMON },
};

}

RandomItem ItemSelector::GetRandomItem()
{
    randomItem = Random::Range(0, DrawRange) >= IngredientFrom ? SelectIngredient() : SelectResource();
    return randomItem;
}

RandomItem ItemSelector::SelectResource()
{
    const int draw = Random::Range(0, 1000);
    // The first row reached wins, so the rows must run from high to low: 985 misses 998 and takes
    // 980, a RARE coin with index 1.
    for (const CoinSize& size : CoinSizes) {
        if (draw >= size.from)
            return { ItemType::Coin, size.index, size.tier };
    }
    return {};
}

RandomItem ItemSelector::SelectIngredient()
{
    // Relies on consecutive type numbers: from Wood (2000), stage Soil gives 2000 or 2001.
    const int type = Random::Range(Ingredient, Ingredient + GetItemPoolStage());
    Log::Write(std::to_string(type));
    return { static_cast<ItemType>(type), -1, ItemTier::RARE };
}

int ItemSelector::GetItemPoolStage() const
{
    if (!Player::Instance)
        return 1;
    switch (Player::Instance->itemPoolStage) {
    case ItemPoolStage::Soil:
        return 2;
    case ItemPoolStage::Wool:
        return 3;
    default:
        return 1;
    }
}
