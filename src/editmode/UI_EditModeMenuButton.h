#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class EditModeOnOffManager;
class GameObject;

// The menu button that turns edit mode on; it also swaps the screen's UI
// groups and makes the camera draw only what takes part in editing.
class UI_EditModeMenuButton : public Component {
public:
    Button* button = nullptr;
    GameObject* EditModeUIGroup = nullptr;
    GameObject* GeneralUIGroup = nullptr;
    EditModeOnOffManager* editModeOnOffManager = nullptr;

    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void EditModeUIOn();

private:
    Subscription clickListener;
};
