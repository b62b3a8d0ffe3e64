#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class GameObject;

// One on/off switch of the settings screen: two buttons and the marks that
// show the selected side. Subclasses say what the switch acts on.
class SettingOnOff : public Component {
public:
    ::Button* On = nullptr;
    ::Button* Off = nullptr;
    GameObject* OnCheck = nullptr;
    GameObject* OffCheck = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    virtual void OnClick();
    virtual void OffClick();

private:
    Subscription onListener;
    Subscription offListener;
};
