#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;

// Switches on the free mode: repairs and crafting need nothing.
class FixCheatButton : public Component {
public:
    // Taken from its own object at creation.
    Button* button = nullptr;

    void Awake() override;
    void Click();

private:
    Subscription clickListener;
};
