/*
 * Keeps the activated workbenches with the recipes each knows, and reports changes to the panel
 * when ui_craft is set. Activation stores a state and then teaches the initial recipes through
 * AddRecipe, the same path later recipes take. Loading replaces the whole list and hands it to the
 * panel in one call.
 */
#include "craft/CraftTracker.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"

void CraftTracker::InitializeData()
{
    ActivateCraft(CraftTableType::Wood_WorkBench);
}

// A second activation of the same type appends a second state; recipes keep
// going to the first one.
void CraftTracker::ActivateCraft(CraftTableType type)
{
    CraftTableState state;
    state.Initialize(type, true);
    craftTableStates.push_back(state);
    // Needs the state already in the list, because AddRecipe drops recipes whose workbench it
    // cannot find there.
    AddInitialRecipe(type);
    if (ui_craft)
        ui_craft->ActivateCraft(type);
}

void CraftTracker::AddRecipe(const RecipeSO* recipe)
{
    if (!recipe || !recipe->ItemSo) {
        Log::Write("CraftTracker: recipe without a product ignored");
        return;
    }
    // The recipe names its own workbench, so one listed in the table under another type still goes
    // to the workbench it names.
    const CraftTableType workbench = recipe->workBenchType;
    const ItemType product = recipe->ItemSo->itemType;
    CraftTableState* state = FindState(workbench);
    if (!state) {
        Log::Write("CraftTracker: workbench " + std::string(EnumToName(workbench)) + " is not activated, recipe "
            + std::string(EnumToName(product)) + " ignored");
        return;
    }
    auto& known = state->recipeContainer;
    if (std::find(known.begin(), known.end(), product) != known.end())
        return;
    known.push_back(product);
    if (ui_craft)
        ui_craft->AddRecipeInCraft(workbench, product);
}

// A workbench type missing from the table teaches nothing.
void CraftTracker::AddInitialRecipe(CraftTableType type)
{
    if (!table)
        return;
    for (const RecipeSO* recipe : table->Get(type))
        AddRecipe(recipe);
}

void CraftTracker::LoadAndApply(std::vector<CraftTableState> states)
{
    // Loaded states are taken as they are; no initial recipes are added to them.
    craftTableStates = std::move(states);
    if (ui_craft)
        ui_craft->LoadAndApplyCraftState(craftTableStates);
}

// The returned pointer leads into craftTableStates and goes stale once that list grows or is
// replaced, so use it at once.
CraftTableState* CraftTracker::FindState(CraftTableType type)
{
    auto found = std::find_if(craftTableStates.begin(), craftTableStates.end(),
        [type](const CraftTableState& state) { return state.craftType == type; });
    return found == craftTableStates.end() ? nullptr : &*found;
}
