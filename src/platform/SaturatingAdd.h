#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Balances, amounts, counts and experience are saved as they stand, so a sum
// past the int limits stops there: a wrapped value would be written to the
// save as a large negative one (and signed overflow is undefined besides).
inline int32_t SaturatingAdd(int32_t value, int32_t change)
{
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(int64_t { value } + change, lowest, highest));
}
