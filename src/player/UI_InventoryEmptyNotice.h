#pragma once

#include <string>

#include "platform/Component.h"

class GameObject;
class Text;
class UI_Inventory;

// Says why the inventory grid is empty: nothing is held yet, or nothing of
// the selected tab's kind.
class UI_InventoryEmptyNotice : public Component {
public:
    UI_Inventory* uI_Inventory = nullptr;
    GameObject* notice = nullptr;
    Text* noticeText = nullptr;
    std::string nothingHeldText;
    std::string nothingInTabText;

    void RequiredReferences(ReferenceCheck& check) const override;
    void LateUpdate() override;
};
