#pragma once

#include "platform/Component.h"
#include "platform/Sequence.h"

class Cat;
class Image;

// The cat's item gauge: taps fill it, and a short moment after it is full
// the cat drops the item it drew for this filling.
class ItemGauge : public Component {
public:
    // Its fill fraction shows the gauge; the gauge works without one.
    Image* fillImage = nullptr;
    ::Cat* cat = nullptr;
    float gaugeMax = 0;
    float currentGauge = 0;
    // Set while the full gauge waits to be emptied, so one filling drops one item.
    bool full = false;

    // An item has been drawn and the gauge is filling.
    bool Started() const { return started; }
    // The fraction shown, 0..1.
    float Fill() const { return fill; }

    void RequiredReferences(ReferenceCheck& check) const override;

    void ChargeGauge(float amount);
    void RenderGauge();
    void StartGauge();
    void EndGauge();
    void SetGagueMax(float max);

private:
    Sequence DropWhenFull();
    void ShowFill(float fraction);

    bool started = false;
    float fill = 0;
};
