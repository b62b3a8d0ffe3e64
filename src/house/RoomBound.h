#pragma once

#include "interior/TileData.h"
#include "platform/Component.h"

// The block of grid cells a room covers, from its origin cell.
class RoomBound : public Component {
public:
    BoundsInt boundsInt;
};
