/*
 * Finds recipes by product, either by the address of the item definition or by its item type. Both
 * recipe tables share the address search, and the stored recipe pointers must not be null.
 */
#include "content/RecipeTableSO.h"

#include "content/FirstMatch.h"

namespace {

const RecipeSO* FirstWithProduct(const std::vector<const RecipeSO*>& recipes, const ItemSO* product)
{
    const auto* found = FirstMatch(recipes, [product](const RecipeSO* recipe) { return recipe->ItemSo == product; });
    return found ? *found : nullptr;
}

}

const RecipeSO* RecipeTableSO::Get(const ItemSO* product) const
{
    return FirstWithProduct(recipes, product);
}

const RecipeSO* RecipeTableSO::Get(ItemType productType) const
{
    const auto* found = FirstMatch(recipes, [productType](const RecipeSO* recipe) {
        // A recipe without a product is passed over here, since its type cannot be read; the
        // address search needs no such test because it only compares pointers.
        return recipe->ItemSo != nullptr && recipe->ItemSo->itemType == productType;
    });
    return found ? *found : nullptr;
}

const RecipeSO* SetRecipeSO::Get(const ItemSO* product) const
{
    return FirstWithProduct(recipes, product);
}
