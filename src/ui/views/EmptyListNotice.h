#pragma once

#include "platform/Component.h"

class GameObject;

// Shows a line saying why a list is empty while none of its entries is
// shown, so that an empty panel never looks unfinished.
class EmptyListNotice : public Component {
public:
    // The entries are this object's children.
    GameObject* list = nullptr;
    GameObject* notice = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void LateUpdate() override;
};
