#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class AutoTapOffer;
class Button;
class GameObject;
class Text;

// The store's card for the auto-tap buff: a free badge and a start button
// while no buff runs, the time left while one does, as on the menu button.
class StoreAutoCard : public Component {
public:
    Button* button = nullptr;
    GameObject* freeImage = nullptr;
    GameObject* timerImage = nullptr;
    Text* timerText = nullptr;
    // Shown in place of the start button while the buff runs.
    GameObject* runningNote = nullptr;
    // Set by the assembly.
    AutoTapOffer* offer = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;
    // The buff may start or resume from anywhere, so the card follows it
    // each frame while the store is open.
    void Update() override;
    void OnEnable() override;

    void OpenOffer();

private:
    void ShowState();

    Subscription clickListener;
};
