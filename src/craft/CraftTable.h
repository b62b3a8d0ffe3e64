#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"
#include "platform/EventList.h"

#include <vector>

class GameObject;
class Button;
class CraftTableTabButton;
class CraftTabShower;
class CraftInventory;

// One workbench entry of the crafting panel: locked (greyed, with a lock)
// until its workbench is activated, then it lists the workbench's recipes.
class CraftTable : public Component {
public:
    CraftTableType workBenchType = CraftTableType::Wood_WorkBench;
    bool active = false;
    GameObject* offGO = nullptr;
    GameObject* lockGO = nullptr;
    Button* button = nullptr;
    CraftTableTabButton* tabButton = nullptr;
    CraftTabShower* craftTabShower = nullptr;
    CraftInventory* craftInventory = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    bool GetActive() const { return active; }
    void Activate();
    void UnLock();
    void ApplyAcitvation(const std::vector<ItemType>& recipes);
    void InitializeCraftInventoryView(const std::vector<ItemType>& recipes);
    void UpdateCraftInventoryViewForAddRecipe(ItemType product);
    void OnTap();

private:
    Subscription clickListener;
};
