/*
 * Changes the money balance with an event, or loads both balances without one.
 */
#include "player/PlayerResource.h"

#include "platform/SaturatingAdd.h"

void PlayerResource::UpdateMoney(int amount)
{
    money = SaturatingAdd(money, amount);
    onMoneyChanged.Invoke();
}

void PlayerResource::LoadAndApply(int loadedMoney, int loadedGem)
{
    money = loadedMoney;
    gem = loadedGem;
}
