#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

// A rectangular grid layout; its object's position is the corner of cell (0, 0, 0).
class Grid : public Component {
public:
    Vector3 cellSize { 0.5f, 0.5f, 1 };

    // The cell that contains the world position (cells are half-open: the
    // lower edges belong to the cell).
    Vector3Int WorldToCell(Vector3 world) const;
    // The world position of the cell's origin (lower-left) corner.
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
};
