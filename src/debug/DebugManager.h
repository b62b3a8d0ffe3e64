#pragma once

#include "state/DebugSwitches.h"

// The test build's debug buttons. Their switches are kept in DebugSwitches,
// below the features that read them.
class DebugManager {
public:
    // Free mode: crafting and repairs are offered whatever the player holds.
    static inline bool& free = DebugSwitches::free;
};
