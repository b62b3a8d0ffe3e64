/*
 * Forwards the tracker's calls to the CraftTable registered for a workbench type. A type without
 * an entry is logged and the call then has no effect.
 */
#include "craft/UI_Craft.h"

#include "craft/CraftTable.h"
#include "platform/Log.h"

void UI_Craft::ActivateCraft(CraftTableType type)
{
    if (CraftTable* table = Find(type))
        table->Activate();
}

void UI_Craft::AddRecipeInCraft(CraftTableType type, ItemType product)
{
    if (CraftTable* table = Find(type))
        table->UpdateCraftInventoryViewForAddRecipe(product);
}

void UI_Craft::LoadAndApplyCraftState(const std::vector<CraftTableState>& states)
{
    for (const auto& state : states) {
        // A state that is not activated is passed over, which leaves its entry untouched rather
        // than locking it.
        if (!state.activated)
            continue;
        if (CraftTable* table = Find(state.craftType))
            table->ApplyAcitvation(state.recipeContainer);
    }
}

CraftTable* UI_Craft::Find(CraftTableType type) const
{
    for (const auto& info : workBenchInfo) {
        // The first match wins, even if its craftTable is null; that case returns null without a
        // log line.
        if (info.workBenchType == type)
            return info.craftTable;
    }
    Log::Write("no workbench entry for " + std::string(EnumToName(type)));
    return nullptr;
}
