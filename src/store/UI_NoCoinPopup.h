#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

#include <string>

class Button;
class GameObject;

// Tells the player that the coins do not suffice. The amount is not shown.
class UI_NoCoinPopup : public Component {
public:
    Button* button = nullptr;
    // Designer text; no operation shows it.
    std::string coinString;
    GameObject* popup = nullptr;

    void Awake() override;
    void Show(int requiredMoney);
    void Hide();

private:
    Subscription clickListener;
};
