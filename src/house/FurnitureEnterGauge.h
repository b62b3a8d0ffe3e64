#pragma once

#include "platform/Math.h"

class Furniture;

// The hold gauge that a press on placed furniture fills to enter edit mode
// (EditModeEnterArrow, above the house).
class FurnitureEnterGauge {
public:
    virtual ~FurnitureEnterGauge() = default;
    virtual void Show(Vector3 position) = 0;
    virtual void TryToEnter(Furniture* furniture) = 0;
    virtual void CancelEnter() = 0;
};
