#pragma once

#include <vector>

#include "platform/Component.h"

class Button;
class GameObject;

// One box of a check-box group. Only the on objects are switched.
class CheckBoxButton : public Component {
public:
    std::vector<GameObject*> off;
    std::vector<GameObject*> on;
    Button* button = nullptr;

    void On();
    virtual void Off();
};
