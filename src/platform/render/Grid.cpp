#include "platform/render/Grid.h"

#include "platform/GameObject.h"

#include <cmath>

namespace {

int CellIndex(float offset, float size)
{
    if (size <= 0)
        return 0;
    // A small tolerance keeps a point computed exactly on a cell corner
    // (which float arithmetic may land a hair below) inside that cell.
    return static_cast<int>(std::floor(offset / size + 1e-4f));
}

}

Vector3Int Grid::WorldToCell(Vector3 world) const
{
    Vector3 origin = gameObject->Position();
    return { CellIndex(world.x - origin.x, cellSize.x), CellIndex(world.y - origin.y, cellSize.y),
        CellIndex(world.z - origin.z, cellSize.z) };
}

Vector3 Grid::CellToWorld(Vector3Int cell) const
{
    Vector3 origin = gameObject->Position();
    return { origin.x + cell.x * cellSize.x, origin.y + cell.y * cellSize.y, origin.z + cell.z * cellSize.z };
}

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const
{
    Vector3 corner = CellToWorld(cell);
    return { corner.x + cellSize.x / 2, corner.y + cellSize.y / 2, corner.z };
}
