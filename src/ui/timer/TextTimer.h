#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

class Text;

// A countdown shown as minutes and seconds, in game time.
class TextTimer : public Component {
public:
    Text* timerText = nullptr;
    // Seconds left.
    float currentTime = 0;
    EventList<> onEndTimer;

    void RequiredReferences(ReferenceCheck& check) const override;

    // Counts down healthCoolTime seconds.
    void ShowTimer(float healthCoolTime);
    void EndTimer();
    void UpdateTimerTextUI();

    // "{0}:{1:00}": whole minutes, then whole seconds of the remainder, both
    // taking the sign of the time left.
    static std::string FormatTime(float seconds);

private:
    Sequence StartTimer(float duration);
};
