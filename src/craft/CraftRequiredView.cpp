/*
 * Deals a recipe's ingredients out to a fixed row of cells, one per index, and folds the cells'
 * own verdicts into enoughAll. Showing a recipe clears the row and then fills it; later updates
 * reuse the stored recipe and refresh just the cells it occupies.
 */
#include "craft/CraftRequiredView.h"

#include "content/RecipeSO.h"
#include "craft/CraftRequiredCell.h"
#include "platform/Log.h"

void CraftRequiredView::ShowRequiredItems(const RecipeSO* recipe)
{
    // CleanSlot also resets recipeSO to null, so it has to run before the new recipe is stored.
    CleanSlot();
    recipeSO = recipe;
    if (!recipe)
        return;
    const auto& ingredients = recipe->recipeIngredients;
    if (ingredients.size() > workBenchRequiredCells.size())
        Log::Write("recipe has more ingredients than the crafting panel shows");
    for (size_t index = 0; index < ingredients.size() && index < workBenchRequiredCells.size(); ++index)
        workBenchRequiredCells[index]->Initialize(ingredients[index]);
    CheckEnoughAll();
}

void CraftRequiredView::UpdateRequireItems()
{
    if (!recipeSO)
        return;
    size_t count = recipeSO->recipeIngredients.size();
    for (size_t index = 0; index < count && index < workBenchRequiredCells.size(); ++index)
        workBenchRequiredCells[index]->UpdateRequiredView();
    CheckEnoughAll();
}

void CraftRequiredView::CheckEnoughAll()
{
    // Starts from true and polls the whole row, cells without an ingredient included, so a single
    // cell with enoughAmount false decides the result.
    enoughAll = true;
    for (const auto* cell : workBenchRequiredCells) {
        if (!cell->enoughAmount)
            enoughAll = false;
    }
}

void CraftRequiredView::CleanSlot()
{
    for (auto* cell : workBenchRequiredCells)
        cell->Clean();
    recipeSO = nullptr;
}
