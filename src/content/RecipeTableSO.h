#pragma once

#include <vector>

#include "content/RecipeSO.h"

struct RecipeTableSO {
    std::vector<const RecipeSO*> recipes;

    // The first recipe whose product is that very definition (identity, not type), or nullptr.
    const RecipeSO* Get(const ItemSO* product) const;
    // The first recipe whose product has that item type, or nullptr.
    const RecipeSO* Get(ItemType productType) const;
};

// The recipes of one furniture set; content only, nothing in the game asks it.
struct SetRecipeSO {
    std::vector<const RecipeSO*> recipes;

    const RecipeSO* Get(const ItemSO* product) const;
};
