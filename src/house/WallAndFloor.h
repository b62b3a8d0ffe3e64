#pragma once

#include "content/ContentEnums.h"
#include "platform/Component.h"

// The wall and floor styles of one room; saved per room.
class WallAndFloor : public Component {
public:
    RoomType roomType = RoomType::Room;
    WallType wallType = WallType::None;
    FloorType floorType = FloorType::None;

    // A type without a style in the style table changes nothing.
    void ChangeWall(WallType type);
    void ChangeFloor(FloorType type);
};
