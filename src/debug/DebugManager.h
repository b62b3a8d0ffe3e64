#pragma once

// Switches of the test build's debug buttons that game code consults.
class DebugManager {
public:
    // Free mode: crafting and repairs are offered whatever the player holds.
    static bool free;
};
