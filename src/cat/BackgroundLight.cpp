#include "cat/BackgroundLight.h"

#include <cmath>

float BackgroundLight::CalcualteElapsedTime(const std::string& timeString) const
{
    return timeCalculator.CalcualteElapsedSeconds(timeString);
}

// The remainder keeps the sign of the elapsed time: an empty text (-1 s)
// gives no period and -1 s left, a wait that is over at the next frame.
void BackgroundLight::InitializeBackgroundLight(const std::string& timeString)
{
    const float elapsed = CalcualteElapsedTime(timeString);
    chargetAmount = static_cast<int32_t>(std::trunc(elapsed / COOL_TIME));
    chargeTime = std::fmod(elapsed, COOL_TIME);
}
