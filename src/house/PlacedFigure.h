#pragma once

#include "platform/Math.h"

// The cat and the girl stand in the house among the saved decorations; the
// spawner puts them back where the save has them (Cat and Girl, above the
// house).
class PlacedFigure {
public:
    virtual ~PlacedFigure() = default;
    virtual void SetPosition(Vector3 position) = 0;
};
