#pragma once

#include "platform/Component.h"

// Takes presses so that they stop here, and does nothing with them.
class TouchObject : public Component {
public:
    bool HandlesPointer() const override { return true; }
};
