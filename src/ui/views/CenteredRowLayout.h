#pragma once

#include "platform/Component.h"

// Lays the active children of its object out in one row, centred, with a
// gap between them, so that hidden reward rows leave no holes.
class CenteredRowLayout : public Component {
public:
    // UI units between two neighbours.
    float spacing = 40;

    void LateUpdate() override;
    void Arrange();
};
