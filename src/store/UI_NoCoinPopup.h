#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "ui/popup/NoCoinShower.h"

#include <string>

class Button;
class GameObject;

// Tells the player that the coins do not suffice. The amount is not shown.
class UI_NoCoinPopup : public Component, public NoCoinShower {
public:
    Button* button = nullptr;
    // Designer text; no operation shows it.
    std::string coinString;
    GameObject* popup = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void Show(int requiredMoney) override;
    void Hide();

private:
    Subscription clickListener;
};
