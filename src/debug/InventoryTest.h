#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
struct ItemSO;

// Puts an item into the inventory, or takes one out.
class InventoryTest : public Component {
public:
    Button* button = nullptr;
    const ItemSO* itemSO = nullptr;
    // Takes one away in place of adding amount.
    bool removeItemTest = false;
    int32_t amount = 1;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Awake() override;
    void GetItem();

private:
    Subscription clickListener;
};
