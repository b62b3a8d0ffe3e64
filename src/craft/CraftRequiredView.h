#pragma once

#include "platform/Component.h"

#include <vector>

struct RecipeSO;
class CraftRequiredCell;

// The row of ingredient cells under the hub's product; its length bounds the
// number of ingredients a recipe may have.
class CraftRequiredView : public Component {
public:
    std::vector<CraftRequiredCell*> workBenchRequiredCells;
    const RecipeSO* recipeSO = nullptr;
    bool enoughAll = false;

    void ShowRequiredItems(const RecipeSO* recipe);
    void UpdateRequireItems();
    void CheckEnoughAll();
    void CleanSlot();
    bool GetEnoughAll() const { return enoughAll; }
};
