#pragma once

#include <cstdint>

#include "onboarding/OnBoardObject.h"
#include "platform/EventList.h"

class Button;
class Cat;

// The tap exercise: a tap button over the whole screen with a hand pointing
// at the cat. Every press taps the cat; the second one ends the step.
class OnBoardClick : public OnBoardObject {
public:
    GameObject* HandObject = nullptr;
    Button* button = nullptr;
    Cat* cat = nullptr;
    int32_t count = 0;

    void Awake() override;
    void LateUpdate() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    void Show() override;
    void OnPress();

private:
    // Keeps the hand on the cat while the camera or the screen changes.
    void PlaceHand();

    Subscription pressListener;
};
