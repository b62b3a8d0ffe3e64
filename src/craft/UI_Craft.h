#pragma once

#include "craft/CraftTracker.h"
#include "ui/popup/PopupObject.h"

#include <vector>

class CraftTable;

struct WorkBenchInfo {
    CraftTableType workBenchType = CraftTableType::Wood_WorkBench;
    CraftTable* craftTable = nullptr;
};

// The crafting panel's workbench registry: keeps each workbench entry in step
// with the craft tracker's states.
class UI_Craft : public PopupObject, public CraftPanelRegistry {
public:
    CraftTracker* craftTracker = nullptr;
    std::vector<WorkBenchInfo> workBenchInfo;

    void ActivateCraft(CraftTableType type) override;
    void AddRecipeInCraft(CraftTableType type, ItemType product) override;
    void LoadAndApplyCraftState(const std::vector<CraftTableState>& states) override;

private:
    CraftTable* Find(CraftTableType type) const;
};
