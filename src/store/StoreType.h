#pragma once

#include <cstdint>

// The sections of the store's panel; each has a tab and an anchor to scroll to.
enum class StoreType : int32_t {
    Ingredient = 0,
    Auto = 2,
};
