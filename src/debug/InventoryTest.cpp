/*
 * Each click asks the player's inventory to change the count of one configured item, by amount or
 * by minus one.
 */
#include "debug/InventoryTest.h"

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Button.h"
#include "player/Inventory.h"
#include "player/Player.h"

void InventoryTest::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("InventoryTest.button", button);
    check.Require("InventoryTest.itemSO", itemSO);
}

void InventoryTest::Awake()
{
    clickListener = button->onClick.AddListener([this] { GetItem(); });
}

void InventoryTest::GetItem()
{
    Player* player = Player::Instance;
    if (!player || !player->inventory) {
        Log::Write("InventoryTest: there is no inventory");
        return;
    }
    // The removal flag wins over amount: with amount 5 and the flag set, the call still passes -1.
    player->inventory->PutItemInInventory(itemSO, removeItemTest ? -1 : amount);
}
