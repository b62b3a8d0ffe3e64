#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/EventList.h"

class CheckBoxButton;

// A group of boxes of which one is checked: a click clears every box, then
// checks the clicked one.
class CheckBox : public Component {
public:
    std::vector<CheckBoxButton*> boxButtons;

    void Awake() override;
    void OffAll();

private:
    std::vector<Subscription> boxListeners;
};
