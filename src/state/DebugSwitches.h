#pragma once

// The debug tools' switches that game code consults. They live below every
// feature that reads them; the debug tools (DebugManager, at the top of the
// features) set them.
struct DebugSwitches {
    // Free mode: crafting and repairs are offered whatever the player holds.
    static inline bool free = false;
};
