/*
 * Keeps the selected recipe and brings the result cell, ingredient view, amount and make button in
 * line with it. Choosing a recipe goes through InitializeCraftTarget to UpdateCraftTarget, which
 * ends in CheckMakeable, where the button is switched on or off. When the make button reports a
 * craft, ResetCondition runs that check again for the same recipe.
 */
#include "craft/CraftHub.h"

#include "content/RecipeSO.h"
#include "craft/CraftMakeButton.h"
#include "craft/CraftRequiredView.h"
#include "craft/CraftResultCell.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "state/DebugSwitches.h"

void CraftHub::Awake()
{
    makeListener = makeButton->onMake.AddListener([this] { ResetCondition(); });
    // Uses the cells and the button at once, so those references must be set before Awake runs.
    CleanHub();
}

void CraftHub::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CraftHub.workBenchResultCell", workBenchResultCell);
    check.Require("CraftHub.workBenchRequiredView", workBenchRequiredView);
    check.Require("CraftHub.makeButton", makeButton);
    check.Require("CraftHub.amountText", amountText);
}

void CraftHub::InitializeCraftTarget(const RecipeSO* recipe)
{
    targetRecipeSO = recipe;
    UpdateCraftTarget();
}

void CraftHub::UpdateCraftTarget()
{
    // Without a target the views stay as they are; emptying them is the work of CleanHub.
    if (!targetRecipeSO)
        return;
    workBenchResultCell->Initialize(targetRecipeSO);
    workBenchRequiredView->ShowRequiredItems(targetRecipeSO);
    // The price is stored before CheckMakeable compares the player's money with it; otherwise the
    // check would use the previous recipe's price.
    requiredMoney = targetRecipeSO->requiredMoney;
    productionAmount = targetRecipeSO->productionAmount;
    SetAmount(productionAmount);
    SetMoney(requiredMoney);
    CheckMakeable();
}

void CraftHub::CleanHub()
{
    targetRecipeSO = nullptr;
    workBenchResultCell->CleanSlot();
    workBenchRequiredView->CleanSlot();
    makeButton->Clean();
    productionAmount = 0;
    CleanAmountText();
    CleanMoney();
}

void CraftHub::ResetCondition()
{
    // The ingredient view is refreshed first, because CheckMakeable asks it whether there is
    // enough of everything.
    workBenchRequiredView->UpdateRequireItems();
    CheckMakeable();
}

void CraftHub::CheckMakeable()
{
    // The free switch skips the tests for money, ingredients and even a selected recipe.
    if (DebugSwitches::free) {
        makeButton->ActivateButton();
        return;
    }
    auto* player = Player::Instance;
    // Having exactly the price is enough: 100 pays for a recipe of 100, 99 does not. Without a
    // player this is false even when the price is 0.
    bool enoughMoney = player && player->playerResource->money >= requiredMoney;
    bool enoughItems = workBenchRequiredView->GetEnoughAll();
    if (targetRecipeSO && enoughMoney && enoughItems)
        makeButton->ActivateButton();
    else
        makeButton->DeactivateButton();
}

void CraftHub::SetAmount(int amount)
{
    amountText->text = std::to_string(amount);
}

void CraftHub::SetMoney(int money)
{
    // Hands the button the current target along with the price, so targetRecipeSO must be set
    // before this call; requiredMoney is not changed here.
    makeButton->Initialize(targetRecipeSO, money);
}

void CraftHub::CleanMoney()
{
    // Resets the stored price only; CleanHub clears the button itself separately.
    requiredMoney = 0;
}

void CraftHub::CleanAmountText()
{
    amountText->text.clear();
}
