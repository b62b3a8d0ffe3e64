#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/records/SaveData.h"
#include "platform/Math.h"

// What the running game can hold, taken from the scene before a load: a saved
// value outside these cannot have been written by the game.
struct SaveLimits {
    int32_t maxLevel = 8;
    // The cat stops making items at this many on the floor.
    int32_t maxDroppedItems = 30;
    float maxBuffSeconds = 180;
    int32_t maxAdCount = 5;
    // The house's cells, inclusive, when the scene has a construction map.
    std::optional<Vector3Int> minCell;
    std::optional<Vector3Int> maxCell;
    // The house in world units, with a margin: decorations and floor items lie inside.
    std::optional<Vector2> minWorld;
    std::optional<Vector2> maxWorld;
    // Where the cat and the girl stand in the scene, for a figure saved nowhere sensible.
    Vector3 catPosition;
    Vector3 girlPosition;
};

// Brings every loaded value that cannot be valid into its range, or drops
// its entry when no value in range would mean the same, with one note per
// change naming the field. Missing keys and unknown enumeration numbers are
// not its business: they load as the file format says.
void BringIntoRange(SaveData& record, const SaveLimits& limits, std::vector<std::string>& notes);
