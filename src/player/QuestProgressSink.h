#pragma once

#include "content/ContentEnums.h"
#include "content/ItemSO.h"

// Where the inventory and the dropped items report their quest progress. The
// quest tracker stands above the player and implements this; the assembly
// hands it to the player.
class QuestProgressSink {
public:
    virtual ~QuestProgressSink() = default;
    virtual void CheckQuestByBehavior(QuestBehavior behavior, const ItemSO* itemSO, int amount) = 0;
};
