#pragma once

#include <string>

// How long ago a saved local date-and-time text was. Both answers are -1 for
// an empty text, which a save writes when the time was never set.
class TimeCalculator {
public:
    // Days with their fraction: 36 hours ago is 1.5.
    float CalcualteElapsedDay(const std::string& timeString) const;
    float CalcualteElapsedSeconds(const std::string& timeString) const;
};
