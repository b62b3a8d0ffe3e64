#include "ui/timer/AreaTimerDisplay.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"

void AreaTimerDisplay::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("AreaTimerDisplay.timerFillImage", timerFillImage);
}

void AreaTimerDisplay::SetDuration(float seconds)
{
    duration = seconds;
}

// The object is activated first: deactivating it is what stops the sequence.
void AreaTimerDisplay::DisplayTimer()
{
    gameObject->SetActive(true);
    StartSequence(StartTimer());
}

void AreaTimerDisplay::FasterTime(float amount)
{
    startTime -= amount;
}

void AreaTimerDisplay::EndTimer()
{
    StopAllSequences();
    OnTimerEnd.Invoke();
    gameObject->SetActive(false);
}

// A duration of 0 or less counts as full at once rather than dividing by it.
Sequence AreaTimerDisplay::StartTimer()
{
    startTime = Time::time;
    timeNormalized = 0;
    while (true) {
        if (timeNormalized >= 1) {
            EndTimer();
            co_return;
        }
        timeNormalized = duration > 0 ? static_cast<float>((Time::time - startTime) / duration) : 1.0f;
        if (timerFillImage)
            timerFillImage->fillAmount = timeNormalized;
        co_await EndOfFrame();
    }
}
