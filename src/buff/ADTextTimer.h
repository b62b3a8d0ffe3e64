#pragma once

#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Sequence.h"

class ADManager;
class Text;

// The buff's time left on the menu button, as minutes and seconds, following
// the buff manager frame by frame.
class ADTextTimer : public Component {
public:
    Text* timerText = nullptr;
    float currentTime = 0;
    ADManager* aDManager = nullptr;
    EventList<> OnEndTimer;

    void RequiredReferences(ReferenceCheck& check) const override;

    void ShowTimer();
    void EndTimer();
    void UpdateTimerTextUI();

private:
    Sequence FollowBuff();
};
