#pragma once

#include "content/ItemSO.h"
#include "platform/Component.h"

// The girl, a movable figure of the house.
class Girl : public Component {
public:
    // Her item definition (item type Girl).
    const ItemSO* itemSO = nullptr;
};
