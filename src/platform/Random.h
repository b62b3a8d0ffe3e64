#pragma once

#include <cstdint>

// One seedable source for every random number of the game.
class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform in [min, max).
    static float Range(float min, float max);
    // Uniform integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // Uniform in [0, 1].
    static float Value();
};
