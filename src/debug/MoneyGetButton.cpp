/*
 * Finds the button on its own object and, on each click, adds a fixed sum to the player's balance.
 */
#include "debug/MoneyGetButton.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "player/Player.h"
#include "player/PlayerResource.h"

void MoneyGetButton::Awake()
{
    button = gameObject->GetComponent<Button>();
    if (!button) {
        Log::Write("MoneyGetButton: no button on " + gameObject->name);
        return;
    }
    clickListener = button->onClick.AddListener([this] { GetMoney(); });
}

void MoneyGetButton::GetMoney()
{
    Player* player = Player::Instance;
    // Both pointers are tested at each click, the player first because the balance is reached
    // through it.
    if (!player || !player->playerResource) {
        Log::Write("MoneyGetButton: there is no player balance");
        return;
    }
    player->playerResource->UpdateMoney(10000);
}
