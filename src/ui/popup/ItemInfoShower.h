#pragma once

#include "platform/Math.h"

struct ItemSO;

// The item information popup, as the UI hub holds it for every ingredient
// row (the crafting panel's and the repair dialogue's). UI_Info (the
// crafting panel's) implements it.
class ItemInfoShower {
public:
    virtual ~ItemInfoShower() = default;
    // The screen position is in pixels, y down.
    virtual void ShowAndInitialize(const ItemSO* item, Vector2 screenPosition) = 0;
};
