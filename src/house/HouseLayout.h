#pragma once

#include "content/ContentEnums.h"
#include "content/records/FurnitureState.h"
#include "house/Requriement.h"
#include "platform/Math.h"

#include <string>
#include <vector>

struct ContentDatabase;
struct ItemSO;

// The house as the designers laid it out in content/house.json: rooms, sets,
// furniture slots with their trash and builders, the tile maps as rows of
// characters and where the cat and the girl stand. Positions are grid cells.

enum class BuilderKind { Furniture, Floor, Wall };

struct TrashLayout {
    Vector3Int at;
    std::string sprite;
    Vector3Int size { 1, 1, 1 };
    bool ground = true;
};

struct SlotLayout {
    int id = 0;
    const ItemSO* item = nullptr;
    Vector3Int anchor;
    FurnitureState currentState = FurnitureState::DeActivated;
    FurnitureState originState = FurnitureState::Trash;
    int trashCost = 0;
    BuilderKind builder = BuilderKind::Furniture;
    FloorType floorType = FloorType::None;
    WallType wallType = WallType::None;
    std::vector<TrashLayout> trash;
};

struct SetLayout {
    int setNumber = 0;
    int requiredLevel = 1;
    QuestSetType setQuest {};
    std::vector<SlotLayout> furnitures;
};

struct RoomLayout {
    RoomType roomType = RoomType::Room;
    bool isActivated = false;
    Vector3Int anchor;
    Vector3Int roomSize;
    std::string wallSprite;
    std::string floorSprite;
    bool hasCorridor = false;
    // The room's name as the player reads it, when it opens.
    std::string name;
    bool hasLockCover = false;
    Vector3Int lockCoverAt;
    std::string lockCoverSprite;
    // Where the unlock button floats, from the lock cover, in world units.
    Vector2 unlockButtonOffset;
    Requriement requirement;
    std::vector<SetLayout> sets;
};

struct TileRows {
    Vector3Int origin;
    // Top row first, one character per cell.
    std::vector<std::string> rows;

    // The tile type at a cell, NoHouse outside the rows.
    TileType At(Vector3Int cell) const;
    int Width() const;
    int Height() const { return static_cast<int>(rows.size()); }
};

struct HouseLayout {
    float cellSize = 0.5f;
    // The notice over a locked set's padlock; {0} is the level the set opens at.
    std::string setLockText;
    float cameraSize = 3;
    Vector2 cameraPosition;
    Vector2 boundMin;
    Vector2 boundMax;
    TileRows construction;
    TileRows inactive;
    Vector3Int cat;
    Vector3Int girl;
    int corridorFrom = 0;
    int corridorTo = 0;
    std::string corridorWallSprite;
    std::string corridorFloorSprite;
    std::vector<RoomLayout> rooms;
};

// Reads and checks content/house.json against the content tables; throws a
// ContentError naming the file, the entry and the field.
HouseLayout LoadHouseLayout(const std::string& contentDir, const ContentDatabase& content);
