#include "cat/TimeCalculator.h"

#include "platform/DateTime.h"
#include "platform/Log.h"

namespace {

constexpr float ElapsedSecondsPerDay = 24 * 60 * 60;

}

float TimeCalculator::CalcualteElapsedDay(const std::string& timeString) const
{
    const float seconds = CalcualteElapsedSeconds(timeString);
    if (seconds == -1)
        return -1;
    return seconds / ElapsedSecondsPerDay;
}

// A text the clock cannot read counts as no time at all, like an empty one,
// rather than as a time far in the past or the future.
float TimeCalculator::CalcualteElapsedSeconds(const std::string& timeString) const
{
    if (timeString.empty())
        return -1;
    const std::optional<DateTime> then = DateTime::Parse(timeString);
    if (!then) {
        Log::Write("TimeCalculator: unreadable time \"" + timeString + "\", taken as none");
        return -1;
    }
    return static_cast<float>(DateTime::SecondsBetween(*then, DateTime::Now()));
}
