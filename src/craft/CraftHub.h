/*
 * Declares the component that holds the crafting panel's current selection and decides whether it
 * can be made. The views and the button are set from outside, while the recipe and the numbers
 * copied from it change with each selection.
 */
#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

struct RecipeSO;
class CraftResultCell;
class CraftRequiredView;
class CraftMakeButton;
class Text;

// The centre of the crafting panel: the selected recipe's product, its
// ingredients and the make button with the price.
class CraftHub : public Component {
public:
    CraftResultCell* workBenchResultCell = nullptr;
    CraftRequiredView* workBenchRequiredView = nullptr;
    CraftMakeButton* makeButton = nullptr;
    Text* amountText = nullptr;
    // Null means that nothing is selected, the state after Awake and CleanHub.
    const RecipeSO* targetRecipeSO = nullptr;
    // Copied from the recipe by UpdateCraftTarget, so a change of target needs that call before
    // CheckMakeable.
    int requiredMoney = 0;
    int productionAmount = 0;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void InitializeCraftTarget(const RecipeSO* recipe);
    void UpdateCraftTarget();
    void CleanHub();
    void ResetCondition();
    void CheckMakeable();
    void SetAmount(int amount);
    void SetMoney(int money);
    void CleanMoney();
    void CleanAmountText();
    bool isEmptyTarget() const { return targetRecipeSO == nullptr; }

private:
    // Holds the subscription to the make button's event, taken in Awake.
    Subscription makeListener;
};
