#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"

class AreaTimerDisplay;
class Cat;

// Drops the cat's pending item when a production timer runs out. The gauge
// is the cat's production path; this timer is there for a scene that wants
// timed production instead, and nothing in the game starts it.
class CatTimer : public Component {
public:
    AreaTimerDisplay* areaTimerDisplay = nullptr;
    float duration = 0;
    ::Cat* cat = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

    void Initialize(float seconds);
    // The running timer ends amount seconds sooner.
    void ReduceTime(float amount);
    void DestroyRock();
    void ShowTimer();
    void HideTimer();

private:
    Subscription endListener;
};
