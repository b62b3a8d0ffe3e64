/*
 * Copies the manager's remaining seconds into a label once a frame. When the value drops below
 * zero the label is cleared and OnEndTimer is invoked. No time is counted here, so the label
 * cannot drift from the buff.
 */
#include "buff/ADTextTimer.h"

#include "buff/ADManager.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdio>

void ADTextTimer::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("ADTextTimer.timerText", timerText);
    check.Require("ADTextTimer.aDManager", aDManager);
}

void ADTextTimer::ShowTimer()
{
    // Drops the loop of an earlier call, so that only one writes the label.
    StopAllSequences();
    StartSequence(FollowBuff());
}

void ADTextTimer::EndTimer()
{
    StopAllSequences();
    timerText->text.clear();
    OnEndTimer.Invoke();
}

// 179.5 seconds show as 2:59, 65 as 1:05.
void ADTextTimer::UpdateTimerTextUI()
{
    const int minutes = static_cast<int>(std::floor(currentTime / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(currentTime, 60.0f)));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
    timerText->text = text;
}

Sequence ADTextTimer::FollowBuff()
{
    while (true) {
        currentTime = aDManager->currentTime;
        // Exactly zero still shows as 0:00; only a negative value ends the loop.
        if (currentTime < 0)
            break;
        UpdateTimerTextUI();
        co_await NextFrame();
    }
    EndTimer();
}
