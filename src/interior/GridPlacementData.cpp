/*
 * Tracks which cells are taken, as a flat list searched from the front by cell. AddObjectAt stores
 * the full footprint in each entry it makes, so RemoveObjectAt can start from any covered cell and
 * still find the rest of the object.
 */
#include "interior/GridPlacementData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

std::string CellText(Vector3Int cell)
{
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ", " + std::to_string(cell.z) + ")";
}

} // namespace

// The footprint is centred on the anchor column (the half width truncates
// toward zero) and grows upward from the anchor row.
void GridPlacementData::AddObjectAt(Vector3Int gridPosition, Vector3Int objectSize)
{
    // At column 5, a width of 3 starts at 4 and covers 4 to 6. A width of 2 also starts at 4 and
    // covers 4 and 5, so even widths reach one cell further to the left.
    const Vector3Int first { gridPosition.x - objectSize.x / 2, gridPosition.y, gridPosition.z };
    const std::vector<Vector3Int> footprint = CalculateOccupiedPositions(first, objectSize);
    for (Vector3Int cell : footprint) {
        if (Contains(cell))
            throw std::runtime_error("Dictionary already contains this cell positiojn " + CellText(cell));
        placementTable.emplace_back(footprint, cell);
    }
}

void GridPlacementData::RemoveObjectAt(Vector3Int gridPosition)
{
    auto found = std::find_if(placementTable.begin(), placementTable.end(),
        [gridPosition](const PlacementData& entry) { return entry.Key == gridPosition; });
    if (found == placementTable.end())
        return;
    // This must be a copy: erasing shifts or destroys entries in the table, so a reference to the
    // found entry's list would not survive the loop.
    const std::vector<Vector3Int> covered = found->occupiedPositions;
    for (Vector3Int cell : covered) {
        auto entry = std::find_if(placementTable.begin(), placementTable.end(),
            [cell](const PlacementData& candidate) { return candidate.Key == cell; });
        if (entry != placementTable.end())
            placementTable.erase(entry);
    }
}

std::vector<Vector3Int> GridPlacementData::CalculateOccupiedPositions(Vector3Int gridPosition, Vector3Int objectSize)
{
    std::vector<Vector3Int> cells;
    // A width or height of zero or less yields no cells, and AddObjectAt then records nothing.
    for (int i = 0; i < objectSize.x; ++i) {
        for (int j = 0; j < objectSize.y; ++j)
            cells.push_back({ gridPosition.x + i, gridPosition.y + j, gridPosition.z });
    }
    return cells;
}

bool GridPlacementData::Contains(Vector3Int cell) const
{
    return std::any_of(placementTable.begin(), placementTable.end(),
        [cell](const PlacementData& entry) { return entry.Key == cell; });
}
