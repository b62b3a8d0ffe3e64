#pragma once

#include <cstdint>
#include <string>

#include "cat/TimeCalculator.h"

// Counts the whole regeneration periods that passed while the game was
// closed, and the seconds left over towards the next one.
class BackgroundLight {
public:
    static constexpr int32_t MAX_HEALTH = 30;
    static constexpr float COOL_TIME = 60;

    float CalcualteElapsedTime(const std::string& timeString) const;
    void InitializeBackgroundLight(const std::string& timeString);

    int32_t ChargetAmount() const { return chargetAmount; }
    float ChargeTime() const { return chargeTime; }

private:
    TimeCalculator timeCalculator;
    int32_t chargetAmount = 0;
    float chargeTime = 0;
};
