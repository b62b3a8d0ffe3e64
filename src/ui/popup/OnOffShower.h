#pragma once

#include <vector>

#include "platform/Component.h"

class GameObject;

// Switches between two looks, for lines and buttons whose precondition can
// be met or not (enough coins, enough ingredients).
class OnOffShower : public Component {
public:
    std::vector<GameObject*> onObjects;
    std::vector<GameObject*> offObjects;

    void On();
    void Off();
    void Show(bool check);
};
