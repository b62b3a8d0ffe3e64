#pragma once

#include "platform/EventList.h"
#include "ui/popup/TabShowButton.h"

// One category tab of the inventory screen.
class InventoryTabButton : public TabShowButton {
public:
    void Awake() override;
    void OnTap() override;

private:
    Subscription clickListener;
};
