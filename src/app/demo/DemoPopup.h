#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;

// The demo's popup: its open button shows or hides it, its close button hides it.
class DemoPopup : public Component {
public:
    Button* openButton = nullptr;
    Button* closeButton = nullptr;

    void Awake() override;

private:
    Subscription openListener;
    Subscription closeListener;
};
