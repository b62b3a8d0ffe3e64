#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class GameObject;
class PopupObject;

// A menu button that opens its popup and carries a notice badge.
class PopUpShowButton : public Component {
public:
    ::Button* Button = nullptr;
    PopupObject* popup = nullptr;
    GameObject* AlarmImage = nullptr;

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    // The craft, store and quest buttons refresh their popups first.
    virtual void ShowPopupPannel();
    void ActivateAlarmImage();
    void DeactivateAlarmImage();

private:
    Subscription clickListener;
};
