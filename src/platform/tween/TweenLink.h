#pragma once

#include "platform/Component.h"

// Put on every object that a tween animates, so that its tweens die with it
// even when a new object later takes the same address.
class TweenLink : public Component {
public:
    ~TweenLink() override;

    static void Ensure(GameObject& target);
};
