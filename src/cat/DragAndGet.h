#pragma once

#include "platform/Component.h"
#include "player/Item.h"

// The touch and swipe collector on every dropped item: the first touch
// collects the item, later touches do nothing until the item is reused.
class DragAndGet : public Component, public ItemCollector {
public:
    // The item on the same object when none is set.
    Item* item = nullptr;

    void Awake() override;

    void Touched() override;
};
