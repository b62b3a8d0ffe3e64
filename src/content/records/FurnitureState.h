#pragma once

#include <cstdint>

// The state of a furniture slot. The numbers are stored in the save file; a
// slot whose state is Placed or beyond is finished.
enum class FurnitureState : int32_t {
    DeActivated = 0,
    Locked = 1,
    Trash = 2,
    Broken = 3,
    Placed = 4,
    End = 5,
};
