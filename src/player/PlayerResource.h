#pragma once

#include <cstdint>

#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"

// The money balance (and gems, which nothing changes). Spending is adding a
// negative amount; every spender checks the balance itself before it calls.
class PlayerResource : public Component {
public:
    int32_t money = 0;
    int32_t gem = 0;
    // Raised after every change of money.
    EventList<> onMoneyChanged;

    void UpdateMoney(int amount);
    // Loading sets both balances quietly: the coin counter reads them at its own start.
    void LoadAndApply(int money, int gem);
    // Only the money: gems keep the value that was loaded, as nothing in the game changes them.
    void Capture(PlayerInfo& info) const { info.money = money; }
    void Restore(const PlayerInfo& info) { LoadAndApply(info.money, info.gem); }
};
