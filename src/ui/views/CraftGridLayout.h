#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

// Lays the active children of its object out in rows from the top-left
// corner, so that cells hidden by a category filter leave no holes. Grows its
// own height to fit, for the scroll area that holds it. The crafting panel
// and the edit-mode item list both lay their cells out with it.
class CraftGridLayout : public Component {
public:
    Vector2 cellSize { 220, 250 };
    Vector2 spacing { 24, 24 };
    int columns = 4;

    void LateUpdate() override;
    void Arrange();
};
