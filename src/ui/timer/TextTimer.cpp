/*
 * Runs a countdown as a sequence that rewrites the text once a frame. ShowTimer starts it,
 * StartTimer works out the time left from the moment it began, and EndTimer stops it, tells the
 * listeners and empties the text.
 */
#include "ui/timer/TextTimer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

void TextTimer::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("TextTimer.timerText", timerText);
}

void TextTimer::ShowTimer(float healthCoolTime)
{
    StartSequence(StartTimer(healthCoolTime));
}

void TextTimer::EndTimer()
{
    StopAllSequences();
    onEndTimer.Invoke();
    if (timerText)
        timerText->text.clear();
}

void TextTimer::UpdateTimerTextUI()
{
    if (timerText)
        timerText->text = FormatTime(currentTime);
}

std::string TextTimer::FormatTime(float seconds)
{
    // Floor rounds down and fmod keeps the sign, so 75 gives 1:15 and -0.5 gives -1:-01.
    const int minutes = static_cast<int>(std::floor(seconds / 60));
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    char text[32];
    // The seconds keep two digits after their sign: -1 shows as -01.
    std::snprintf(text, sizeof text, rest < 0 ? "%d:-%02d" : "%d:%02d", minutes, std::abs(rest));
    return text;
}

Sequence TextTimer::StartTimer(float duration)
{
    currentTime = 0;
    const double start = Time::time;
    while (true) {
        if (currentTime < 0) {
            EndTimer();
            co_return;
        }
        // Computed from the start time rather than by subtracting frame times, so rounding errors
        // do not add up over a long countdown.
        currentTime = duration - static_cast<float>(Time::time - start);
        UpdateTimerTextUI();
        co_await NextFrame();
    }
}
