#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class Text;

// Switches the player's electric drill flag on and off.
class DrillButton : public Component {
public:
    Button* button = nullptr;
    // Its label, which says what the next press does.
    Text* text = nullptr;
    bool drillOn = false;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;
    void DrillOnOff();

private:
    Subscription clickListener;
};
