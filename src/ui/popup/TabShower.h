#pragma once

#include <vector>

#include "content/ContentEnums.h"
#include "platform/Component.h"

class TabShowButton;

// A tab bar. ShowCategory of the subclasses starts with OffOtherTab; the
// category None shows everything.
class TabShower : public Component {
public:
    std::vector<TabShowButton*> tabBtns;

    virtual void ShowAll() = 0;
    virtual void ShowCategory(InventoryCategory inventoryCategory) = 0;
    void OffOtherTab();
};
