#include "ui/registry/UIObjectKey.h"

const char* UIObjectKeyName(UIObjectKey key)
{
    switch (key) {
    case UIObjectKey::None:
        return "None";
    case UIObjectKey::CLEAN_TRASH_BUTTON_IN_WORLD:
        return "CLEAN_TRASH_BUTTON_IN_WORLD";
    case UIObjectKey::CLEAN_TRASH_BUTTON_IN_UI:
        return "CLEAN_TRASH_BUTTON_IN_UI";
    case UIObjectKey::FIX_FURNITURE_BUTTON_IN_WORLD:
        return "FIX_FURNITURE_BUTTON_IN_WORLD";
    case UIObjectKey::FIX_FURNITURE_CLOSE_BUTTON:
        return "FIX_FURNITURE_CLOSE_BUTTON";
    case UIObjectKey::STORE_BUTTON:
        return "STORE_BUTTON";
    case UIObjectKey::STORE_BUY_WOOD_BUTTON:
        return "STORE_BUY_WOOD_BUTTON";
    case UIObjectKey::STORE_CLOSE_BUTTON:
        return "STORE_CLOSE_BUTTON";
    case UIObjectKey::CRAFT_BUTTON:
        return "CRAFT_BUTTON";
    case UIObjectKey::CRAFT_CLOSE_BUTTON:
        return "CRAFT_CLOSE_BUTTON";
    case UIObjectKey::QUEST_BUTTON:
        return "QUEST_BUTTON";
    case UIObjectKey::QUEST_CLOSE_BUTTON:
        return "QUEST_CLOSE_BUTTON";
    case UIObjectKey::FIX_FURNITURE_FIX_BUTTON:
        return "FIX_FURNITURE_FIX_BUTTON";
    }
    return "None";
}
