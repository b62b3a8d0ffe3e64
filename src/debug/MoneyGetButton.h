#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;

// Adds 10000 coins.
class MoneyGetButton : public Component {
public:
    // Taken from its own object at creation.
    Button* button = nullptr;

    void Awake() override;
    void GetMoney();

private:
    Subscription clickListener;
};
