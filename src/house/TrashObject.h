#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

// One piece of trash of a furniture slot.
class TrashObject : public Component {
public:
    // A ground trash object occupies size cells of the furniture grid from
    // the start of a new game until it is cleaned.
    Vector3Int size { 1, 1, 1 };
    bool ground = true;

    Vector3 Position() const;
    void Hide();
};
