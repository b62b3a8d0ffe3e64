/*
 * Sells a row's item and switches the row's overlay and new marker. Awake hooks the buy button to
 * BuyItem, which checks the coins, hands over the item, takes the price, then reports to the quest
 * tracker and starts the flying picture. Open and HideNew are driven from outside, by the store
 * manager, and set flags that Capture reads.
 */
#include "store/SellingItem.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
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

void SellingItem::Awake()
{
    // Rows that the save cycle alone uses carry no button.
    if (buyButon)
        buyListener = buyButon->onClick.AddListener([this] { BuyItem(); });
}

void SellingItem::Start()
{
    SetPrice();
}

void SellingItem::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("SellingItem.itemSO", itemSO);
    check.Require("SellingItem.priceText", priceText);
    check.Require("SellingItem.buyButon", buyButon);
    check.Require("SellingItem.effectTF", effectTF);
}

void SellingItem::BuyItem()
{
    Player* player = Player::Instance;
    if (!player || !itemSO) {
        Log::Write("SellingItem: nothing to buy without the player and the item");
        return;
    }
    // Exactly the price is enough: with a price of 300, 300 coins buy and leave 0, while 299 end
    // here with the popup and nothing changed.
    if (player->playerResource->money < price) {
        if (UIManager::Instance && UIManager::Instance->noCoinPopup)
            UIManager::Instance->noCoinPopup->Show(price);
        return;
    }
    player->inventory->PutItemInInventory(itemSO, 1);
    player->playerResource->UpdateMoney(-price);
    if (player->playerQuestTracker)
        player->playerQuestTracker->CheckQuestByBehavior(QuestBehavior::Buy, itemSO, 1);
    // The picture is decoration: without hub, maker or anchor the sale above still stands.
    UIManager* hub = UIManager::Instance;
    if (hub && hub->rewardIconMaker && effectTF)
        hub->rewardIconMaker->ShowObtainEffect_FLY(itemSO, effectTF->ScreenRect().Center());
}

void SellingItem::Open(bool isNew)
{
    Opend = true;
    if (OffObject)
        OffObject->SetActive(false);
    if (!isNew) {
        HideNew();
        return;
    }
    if (newObject)
        newObject->SetActive(true);
}

void SellingItem::HideNew()
{
    if (newObject)
        newObject->SetActive(false);
    IsNew = false;
}

void SellingItem::SetPrice()
{
    if (priceText)
        priceText->text = std::to_string(price);
}
