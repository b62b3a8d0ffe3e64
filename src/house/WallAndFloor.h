#pragma once

#include "content/ContentEnums.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/Math.h"

class SpriteRenderer;
struct FloorSO;
struct WallSO;

// The wall and floor of one room (and of its corridor, where it has one),
// drawn from the style tables; the styles are saved per room.
class WallAndFloor : public Component {
public:
    RoomType roomType = RoomType::Room;
    SpriteRenderer* wall = nullptr;
    SpriteRenderer* floor = nullptr;
    // Optional.
    SpriteRenderer* corriderWall = nullptr;
    SpriteRenderer* corriderFloor = nullptr;
    // The drawn size of one tile of a tiled style, in world units.
    Vector2 tileSize { 1, 1 };
    Vector2 corriderSize { 1, 1 };
    WallType wallType = WallType::None;
    FloorType floorType = FloorType::None;

    // A type without a style in the style table changes nothing.
    void ChangeWall(WallType type);
    void ChangeFloor(FloorType type);
    void ChangeCorriderWall(WallType type);
    void ChangeCorriderFloor(const FloorSO* style);
    void LoadAndApply(FloorType floor, WallType wall);
    // The styles under the room type the house lists them by.
    HouseWallAndFloorState Capture(RoomType listedType) const { return { listedType, floorType, wallType }; }
    void Restore(const HouseWallAndFloorState& state) { LoadAndApply(state.floor, state.wall); }
};
