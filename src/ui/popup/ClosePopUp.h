#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class GameObject;

// The close button of a popup. Subclasses that must tidy up first override
// Close and end by calling this one.
class ClosePopUp : public Component {
public:
    Button* closeButton = nullptr;
    GameObject* targetClose = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    virtual void Close();

private:
    Subscription closeListener;
};
