#pragma once

#include "platform/EnumTable.h"

// The state of a furniture slot. The numbers are stored in the save file and
// the names in the house layout; a slot whose state is Placed or beyond is
// finished.
#define NYANGJIP_FURNITURE_STATE(X) X(DeActivated, 0) X(Locked, 1) X(Trash, 2) X(Broken, 3) X(Placed, 4) X(End, 5)
NYANGJIP_ENUM(FurnitureState, NYANGJIP_FURNITURE_STATE)
