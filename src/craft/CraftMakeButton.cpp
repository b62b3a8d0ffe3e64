/*
 * Carries out a craft on press and shows the price on the make button. Initialize stores the
 * recipe and its cost, the activate and deactivate calls switch the look, and a press pays, moves
 * the items, reports to the quests and then raises onMake. Clean returns the button to its state
 * without a recipe.
 */
#include "craft/CraftMakeButton.h"

#include "content/ContentEnums.h"
#include "content/RecipeSO.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "reward/RewardIconMaker.h"
#include "ui/UIManager.h"
#include "ui/popup/OnOffShower.h"

void CraftMakeButton::Awake()
{
    clickListener = button->onClick.AddListener([this] { MakeFurniture(); });
}

void CraftMakeButton::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CraftMakeButton.onOffShower", onOffShower);
    check.Require("CraftMakeButton.button", button);
    check.Require("CraftMakeButton.moneyText", moneyText);
    check.Require("CraftMakeButton.deactiveMoneyText", deactiveMoneyText);
    check.Require("CraftMakeButton.effectTF", effectTF);
}

void CraftMakeButton::Initialize(const RecipeSO* recipe, int money)
{
    recipeSO = recipe;
    SetMoney(money);
}

void CraftMakeButton::SetMoney(int money)
{
    requiredMoney = money;
    std::string price = std::to_string(money);
    // The two looks have separate price texts, so both are written and the price is right
    // whichever one is showing.
    moneyText->text = price;
    deactiveMoneyText->text = price;
}

void CraftMakeButton::MakeFurniture()
{
    auto* player = Player::Instance;
    if (!recipeSO || !player)
        return;
    player->playerResource->UpdateMoney(-requiredMoney);
    player->inventory->PutItemInInventory(recipeSO->ItemSo, recipeSO->productionAmount);
    // Ingredients leave through the same call that adds the product, with a negative amount: a
    // required amount of 2 is passed as -2.
    for (const auto& ingredient : recipeSO->recipeIngredients)
        player->inventory->PutItemInInventory(ingredient.requestItem, -ingredient.requiredAmount);
    // The quest tracker is told of 1 craft whatever productionAmount is, so a batch of 3 still
    // reports 1.
    player->playerQuestTracker->CheckQuestByBehavior(QuestBehavior::Craft, recipeSO->ItemSo, 1);
    auto* hub = UIManager::Instance;
    if (hub && hub->rewardIconMaker)
        hub->rewardIconMaker->ShowObtaineffect_UP(recipeSO->ItemSo, effectTF->ScreenRect().Center());
    // Raised last, so listeners find money, stock and quests already changed.
    onMake.Invoke();
}

void CraftMakeButton::ActivateButton()
{
    onOffShower->On();
}

void CraftMakeButton::DeactivateButton()
{
    onOffShower->Off();
}

void CraftMakeButton::Clean()
{
    DeactivateButton();
    recipeSO = nullptr;
    requiredMoney = 0;
    CleanText();
}

void CraftMakeButton::CleanText()
{
    moneyText->text.clear();
    deactiveMoneyText->text.clear();
}
