#pragma once

#include "platform/Component.h"
#include "state/DebugSwitches.h"

// The debug tools' hub, in the scene only when the game starts with --debug.
// Its switch is kept in DebugSwitches, below the features that read it.
class DebugManager : public Component {
public:
    static DebugManager* Instance;
    // Free mode: repairs and crafting need nothing. Once set it stays set
    // until the program ends; nothing saves it.
    static inline bool& free = DebugSwitches::free;

    DebugManager();
    ~DebugManager() override;

    static void FixCheat();
};
