#pragma once

#include <vector>

#include "content/ContentEnums.h"
#include "content/records/SaveData.h"
#include "interior/GridFootprint.h"
#include "platform/Component.h"

class BrokenFurniture;
class Room;
class TrashManager;
class WallAndFloor;

struct RoomInfo {
    RoomType roomType = RoomType::Room;
    Room* room = nullptr;
};

struct HouseWallAndFloorInfo {
    RoomType roomType = RoomType::Room;
    ::WallAndFloor* WallAndFloor = nullptr;
};

// The rooms of the house with their walls and floors, and every broken piece
// and trash pile (read only when a new game reserves their grid cells).
class House : public Component {
public:
    std::vector<RoomInfo> roomContainer;
    std::vector<HouseWallAndFloorInfo> wallAndFloorContainer;
    std::vector<BrokenFurniture*> brokenFurnitures;
    std::vector<TrashManager*> trashes;

    // Only rooms saved as activated get their set states; the others keep
    // what the scene shows.
    void LoadAndApply(const std::vector<RoomState>& roomStates);
    void LoadAndApplyWallAndFloor(const std::vector<HouseWallAndFloorState>& states);
    // Every room in house order, opened or not, and every wall and floor.
    void Capture(std::vector<RoomState>& roomStates, std::vector<HouseWallAndFloorState>& wallAndFloorStates) const;
    // The rooms first, then the walls and floors.
    void Restore(const std::vector<RoomState>& roomStates,
        const std::vector<HouseWallAndFloorState>& wallAndFloorStates);
    // What stands in the house before anything is repaired or cleaned: the
    // broken furniture, then the trash on the ground.
    std::vector<GridFootprint> StandingFootprints() const;

private:
    Room* FindRoom(RoomType type) const;
    ::WallAndFloor* FindWallAndFloor(RoomType type) const;
};
