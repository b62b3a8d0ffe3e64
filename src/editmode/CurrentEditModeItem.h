#pragma once

#include <cstdint>

#include "content/ItemSO.h"
#include "platform/Math.h"

class GameObject;

// The item the edit-mode preview holds: where a picked object came from, or
// that it came from the inventory.
struct CurrentEditModeItem {
    const ItemSO* itemSO = nullptr;
    // (0, 0, 0) and no object for an item from the inventory.
    Vector3 originPos;
    // Euler angles in degrees; a 180 turn about y is a mirrored object.
    Vector3 originRotation;
    GameObject* itemSceneObject = nullptr;
    // The preview holds nothing.
    bool cleared = true;
    // Copied from the item whenever the record is filled: chooses the grid.
    bool carpet = false;
    // The picked object's decoration id: its own id, -1 for the cat, -2 for the girl.
    int32_t id = 0;
};
