#include "craft/CraftHub.h"

#include "content/RecipeSO.h"
#include "craft/CraftMakeButton.h"
#include "craft/CraftRequiredView.h"
#include "craft/CraftResultCell.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "state/DebugSwitches.h"

void CraftHub::Awake()
{
    if (makeButton)
        makeListener = makeButton->onMake.AddListener([this] { ResetCondition(); });
    CleanHub();
}

void CraftHub::InitializeCraftTarget(const RecipeSO* recipe)
{
    targetRecipeSO = recipe;
    UpdateCraftTarget();
}

void CraftHub::UpdateCraftTarget()
{
    if (!targetRecipeSO)
        return;
    if (workBenchResultCell)
        workBenchResultCell->Initialize(targetRecipeSO);
    if (workBenchRequiredView)
        workBenchRequiredView->ShowRequiredItems(targetRecipeSO);
    requiredMoney = targetRecipeSO->requiredMoney;
    productionAmount = targetRecipeSO->productionAmount;
    SetAmount(productionAmount);
    SetMoney(requiredMoney);
    CheckMakeable();
}

void CraftHub::CleanHub()
{
    targetRecipeSO = nullptr;
    if (workBenchResultCell)
        workBenchResultCell->CleanSlot();
    if (workBenchRequiredView)
        workBenchRequiredView->CleanSlot();
    if (makeButton)
        makeButton->Clean();
    productionAmount = 0;
    CleanAmountText();
    CleanMoney();
}

void CraftHub::ResetCondition()
{
    if (workBenchRequiredView)
        workBenchRequiredView->UpdateRequireItems();
    CheckMakeable();
}

void CraftHub::CheckMakeable()
{
    if (!makeButton)
        return;
    if (DebugSwitches::free) {
        makeButton->ActivateButton();
        return;
    }
    auto* player = Player::Instance;
    bool enoughMoney = player && player->playerResource && player->playerResource->money >= requiredMoney;
    bool enoughItems = workBenchRequiredView && workBenchRequiredView->GetEnoughAll();
    if (targetRecipeSO && enoughMoney && enoughItems)
        makeButton->ActivateButton();
    else
        makeButton->DeactivateButton();
}

void CraftHub::SetAmount(int amount)
{
    if (amountText)
        amountText->text = std::to_string(amount);
}

void CraftHub::SetMoney(int money)
{
    if (makeButton)
        makeButton->Initialize(targetRecipeSO, money);
}

void CraftHub::CleanMoney()
{
    requiredMoney = 0;
}

void CraftHub::CleanAmountText()
{
    if (amountText)
        amountText->text.clear();
}
