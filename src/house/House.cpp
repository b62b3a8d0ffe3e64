/*
 * Carries saved state between the save records and the rooms, walls and floors in the two
 * containers, and gathers the cells taken by broken pieces and trash. Loading goes from record to
 * entry by room type, through FindRoom and FindWallAndFloor; Capture goes from entry to record, so
 * the records come out in container order. A null entry or a record without a match is logged and
 * passed over, and the rest still go through.
 */
#include "house/House.h"

#include <string>

#include "house/BrokenFurniture.h"
#include "house/Room.h"
#include "house/TrashManager.h"
#include "house/WallAndFloor.h"
#include "platform/Log.h"

void House::LoadAndApply(const std::vector<RoomState>& roomStates)
{
    for (const RoomState& state : roomStates) {
        // This test comes before the lookup, so a closed room that the house lacks is not logged.
        if (!state.isActivated)
            continue;
        Room* room = FindRoom(state.roomType);
        if (!room) {
            Log::Write(
                "House: no room " + std::to_string(static_cast<int32_t>(state.roomType)) + ", saved state skipped");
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
        styles->Restore(state);
    }
}

void House::Capture(std::vector<RoomState>& roomStates, std::vector<HouseWallAndFloorState>& wallAndFloorStates) const
{
    // Emptied first, so that what the caller's lists held before does not mix with this capture.
    roomStates.clear();
    for (const RoomInfo& info : roomContainer) {
        if (!info.room) {
            Log::Write("House: a room entry without its room is not saved");
            continue;
        }
        // The type is taken from the entry, the same value FindRoom compares on loading.
        roomStates.push_back(info.room->Capture(info.roomType));
    }
    wallAndFloorStates.clear();
    for (const HouseWallAndFloorInfo& info : wallAndFloorContainer) {
        if (!info.WallAndFloor) {
            Log::Write("House: a wall and floor entry without its styles is not saved");
            continue;
        }
        wallAndFloorStates.push_back(info.WallAndFloor->Capture(info.roomType));
    }
}

void House::Restore(const std::vector<RoomState>& roomStates,
    const std::vector<HouseWallAndFloorState>& wallAndFloorStates)
{
    LoadAndApply(roomStates);
    LoadAndApplyWallAndFloor(wallAndFloorStates);
}

std::vector<GridFootprint> House::StandingFootprints() const
{
    std::vector<GridFootprint> footprints;
    for (const BrokenFurniture* broken : brokenFurnitures) {
        if (!broken) {
            Log::Write("House: an empty broken furniture entry takes no cells");
            continue;
        }
        // A piece without a footprint adds nothing and, unlike a null entry, is not logged.
        if (const std::optional<GridFootprint> footprint = broken->Footprint())
            footprints.push_back(*footprint);
    }
    for (const TrashManager* trash : trashes) {
        if (!trash) {
            Log::Write("House: an empty trash entry takes no cells");
            continue;
        }
        const std::vector<GridFootprint> ground = trash->GroundFootprints();
        footprints.insert(footprints.end(), ground.begin(), ground.end());
    }
    return footprints;
}

Room* House::FindRoom(RoomType type) const
{
    // The first match wins, so types must be unique: with two entries of one type, both captured
    // records would be applied to the first room.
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
