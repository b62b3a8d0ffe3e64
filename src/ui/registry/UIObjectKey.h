#pragma once

#include "platform/EnumTable.h"

// Fixed keys of the UI objects the tutorial points at.
// clang-format off
#define NYANGJIP_UI_OBJECT_KEY(X) \
    X(None, 0) \
    X(CLEAN_TRASH_BUTTON_IN_WORLD, 1) \
    X(CLEAN_TRASH_BUTTON_IN_UI, 2) \
    X(FIX_FURNITURE_BUTTON_IN_WORLD, 3) \
    X(FIX_FURNITURE_CLOSE_BUTTON, 4) \
    X(STORE_BUTTON, 5) \
    X(STORE_BUY_WOOD_BUTTON, 6) \
    X(STORE_CLOSE_BUTTON, 7) \
    X(CRAFT_BUTTON, 8) \
    X(CRAFT_CLOSE_BUTTON, 9) \
    X(QUEST_BUTTON, 10) \
    X(QUEST_CLOSE_BUTTON, 11) \
    X(FIX_FURNITURE_FIX_BUTTON, 12)
// clang-format on
NYANGJIP_ENUM(UIObjectKey, NYANGJIP_UI_OBJECT_KEY)

// The key's name as written in the design ("STORE_BUTTON"), for logs and the driver.
const char* UIObjectKeyName(UIObjectKey key);
