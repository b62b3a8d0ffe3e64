#pragma once

#include "content/ContentEnums.h"

// The first furniture set of a room just unlocked, as the new-area popup
// opens it: made ready when the popup shows and made to appear when the
// player accepts. The stage manager stands above the player and implements this.
class RoomSetOpener {
public:
    virtual ~RoomSetOpener() = default;
    virtual void ActivateNextRoomSet(RoomType roomType) = 0;
    virtual void ActivateNextRoomSetAction() = 0;
};
