#pragma once

#include "platform/Component.h"
#include "ui/registry/UIObjectKey.h"

// Marks a UI object with its fixed key; the registry collects them at creation.
class RegisterUIObject : public Component {
public:
    UIObjectKey key = UIObjectKey::None;

    UIObjectKey Key() const { return key; }
};
