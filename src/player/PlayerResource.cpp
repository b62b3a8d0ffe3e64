#include "player/PlayerResource.h"

void PlayerResource::UpdateMoney(int amount)
{
    money += amount;
    onMoneyChanged.Invoke();
}

void PlayerResource::LoadAndApply(int loadedMoney, int loadedGem)
{
    money = loadedMoney;
    gem = loadedGem;
}
