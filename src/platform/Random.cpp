/*
 * Draws every number from one generator shared by all methods, so each draw shifts the results of
 * the ones after it.
 */
#include "platform/Random.h"

#include <random>

namespace {

std::mt19937& Engine()
{
    static std::mt19937 engine(20261223u);
    return engine;
}

}

void Random::InitState(uint32_t seed)
{
    Engine().seed(seed);
}

float Random::Range(float min, float max)
{
    if (max <= min)
        return min;
    std::uniform_real_distribution<float> distribution(min, max);
    return distribution(Engine());
}

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(Engine());
}

float Random::Value()
{
    std::uniform_real_distribution<float> distribution(0.0f, 1.0f);
    return distribution(Engine());
}
