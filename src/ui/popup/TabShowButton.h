#pragma once

#include <vector>

#include "content/ContentEnums.h"
#include "platform/Component.h"

class Button;
class GameObject;
class TabShower;

// One tab of a tab bar. Subclasses wire their button to OnTap at creation.
class TabShowButton : public Component {
public:
    // Shown while the tab is not selected.
    std::vector<GameObject*> off;
    // Shown while it is selected.
    std::vector<GameObject*> on;
    Button* button = nullptr;
    InventoryCategory inventoryCategory = InventoryCategory::None;
    TabShower* tabShower = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;

    // Asks the tab bar to show this tab's category, then shows the on objects.
    virtual void OnTap() = 0;
    virtual void Off();
};
