#include "house/House.h"

#include <string>

#include "house/Room.h"
#include "house/WallAndFloor.h"
#include "platform/Log.h"

void House::LoadAndApply(const std::vector<RoomState>& roomStates)
{
    for (const RoomState& state : roomStates) {
        if (!state.isActivated)
            continue;
        Room* room = FindRoom(state.roomType);
        if (!room) {
            Log::Write("House: no room " + std::to_string(static_cast<int32_t>(state.roomType)) + ", saved state skipped");
            continue;
        }
        room->ApplyActivatedSaveData(state.setStates);
    }
}

void House::LoadAndApplyWallAndFloor(const std::vector<HouseWallAndFloorState>& states)
{
    for (const HouseWallAndFloorState& state : states) {
        ::WallAndFloor* styles = FindWallAndFloor(state.roomType);
        if (!styles) {
            Log::Write("House: no wall and floor of room " + std::to_string(static_cast<int32_t>(state.roomType)));
            continue;
        }
        styles->ChangeWall(state.wall);
        styles->ChangeFloor(state.floor);
    }
}

Room* House::FindRoom(RoomType type) const
{
    for (const RoomInfo& info : roomContainer) {
        if (info.roomType == type)
            return info.room;
    }
    return nullptr;
}

::WallAndFloor* House::FindWallAndFloor(RoomType type) const
{
    for (const HouseWallAndFloorInfo& info : wallAndFloorContainer) {
        if (info.roomType == type)
            return info.WallAndFloor;
    }
    return nullptr;
}
