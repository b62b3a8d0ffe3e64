#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;

// Adds experience, which may level the player up.
class ExpGetButton : public Component {
public:
    Button* button = nullptr;
    int32_t expAmount = 10;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;
    void GetExp();

private:
    Subscription clickListener;
};
