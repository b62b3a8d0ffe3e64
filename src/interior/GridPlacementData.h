#pragma once

#include <vector>

#include "content/records/SaveData.h"
#include "platform/Math.h"

// One occupancy grid: an entry per covered cell, each carrying the whole
// footprint of its object. The table is the saved list, in insertion order.
class GridPlacementData {
public:
    std::vector<PlacementData> placementTable;

    // Records an object anchored at the cell. Throws std::runtime_error with
    // "Dictionary already contains this cell positiojn {cell}" when a
    // footprint cell is taken; the cells recorded before it stay recorded.
    void AddObjectAt(Vector3Int gridPosition, Vector3Int objectSize);
    // Removes the whole object that covers the cell; nothing when none does.
    void RemoveObjectAt(Vector3Int gridPosition);
    // The cells of the box that starts at the cell: x outer, y inner; z unused.
    static std::vector<Vector3Int> CalculateOccupiedPositions(Vector3Int gridPosition, Vector3Int objectSize);
    // Whether an entry has the cell as its Key.
    bool Contains(Vector3Int cell) const;
};
