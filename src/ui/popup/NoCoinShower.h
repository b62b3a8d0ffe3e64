#pragma once

// The popup that tells the player the coins do not suffice, as the UI hub
// holds it for cleaning, repair and the store. UI_NoCoinPopup (the store's)
// implements it.
class NoCoinShower {
public:
    virtual ~NoCoinShower() = default;
    virtual void Show(int requiredMoney) = 0;
};
