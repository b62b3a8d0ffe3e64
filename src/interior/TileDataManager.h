#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

class EditModeBuilder;
class Grid;
class Tilemap;

// World and cell conversions of the house grid, and the overlay of rooms
// that are not open yet.
class TileDataManager : public Component {
public:
    Grid* gridLayout = nullptr;
    EditModeBuilder* editModeBuilder = nullptr;
    Tilemap* inactiveTilemap = nullptr;

    Vector3Int WorldToCell(Vector3 worldPos) const;
    // The world position of the cell's origin corner, on the ground (z 0).
    Vector3 CellInGameGridToWorld(Vector3Int gridPos) const;
    // Clears the overlay over the room's block of cells, which starts at the
    // cell under the anchor; the size's z is not used (the house is one layer).
    void RemoveInactiveTile(Vector3Int roomSize, Vector3 anchorPos);
};
