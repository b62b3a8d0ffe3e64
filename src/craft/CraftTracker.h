#pragma once

#include <utility>
#include <vector>

#include "content/ContentEnums.h"
#include "content/IntialRecipeTable.h"
#include "content/RecipeSO.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "player/CraftUnlocks.h"

// What the tracker needs of the crafting panel's workbench registry (UI_Craft):
// the panel implements it; without one (tests, headless logic) only the states change.
class CraftPanelRegistry {
public:
    virtual ~CraftPanelRegistry() = default;
    virtual void ActivateCraft(CraftTableType type) = 0;
    virtual void AddRecipeInCraft(CraftTableType type, ItemType product) = 0;
    virtual void LoadAndApplyCraftState(const std::vector<CraftTableState>& states) = 0;
};

// The workbenches and the recipes each knows, identified by their product's item type.
class CraftTracker : public Component, public CraftUnlocks {
public:
    // One state per activated workbench, in order of activation. The save cycle
    // hands the loaded list over and copies this one back at every save.
    std::vector<CraftTableState> craftTableStates;
    // Available to designers; the game never raises it.
    EventList<> OnRecipeAdded;
    CraftPanelRegistry* ui_craft = nullptr;
    const IntialRecipeTable* table = nullptr;

    void InitializeData();
    void ActivateCraft(CraftTableType type) override;
    void AddRecipe(const RecipeSO* recipe) override;
    void AddInitialRecipe(CraftTableType type);
    void LoadAndApply(std::vector<CraftTableState> states);
    std::vector<CraftTableState> Capture() const { return craftTableStates; }
    void Restore(std::vector<CraftTableState> states) { LoadAndApply(std::move(states)); }

private:
    CraftTableState* FindState(CraftTableType type);
};
