/*
 * Finds a workbench type's starting recipes; the static empty list keeps the returned reference
 * valid when nothing matches.
 */
#include "content/IntialRecipeTable.h"

#include "content/FirstMatch.h"

const std::vector<const RecipeSO*>& IntialRecipeTable::Get(CraftTableType type) const
{
    static const std::vector<const RecipeSO*> none;
    const auto* found = FirstMatch(initialRecipes, [type](const InitialRecipe& entry) { return entry.type == type; });
    return found ? found->recipes : none;
}
