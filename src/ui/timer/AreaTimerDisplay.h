#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

class Image;

// A gauge that fills from empty to full over a duration of game time and then
// hides itself. Its owner may shorten a running gauge.
class AreaTimerDisplay : public Component {
public:
    Image* timerFillImage = nullptr;
    // Seconds from empty to full; set by the owner.
    float duration = 0;
    // Game time at which the running gauge counts as started.
    double startTime = 0;
    // Elapsed time over duration.
    float timeNormalized = 0;
    EventList<> OnTimerEnd;

    void RequiredReferences(ReferenceCheck& check) const override;

    void SetDuration(float seconds);
    // Shows the gauge and starts filling it from empty.
    void DisplayTimer();
    // The running gauge jumps forward by amount seconds.
    void FasterTime(float amount);
    void EndTimer();

private:
    Sequence StartTimer();
};
