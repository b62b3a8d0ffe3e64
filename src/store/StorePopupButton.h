#pragma once

#include "ui/popup/PopUpShowButton.h"

class StoreGuide;

// The store's menu button: the store always opens at its ingredient section.
class StorePopupButton : public PopUpShowButton {
public:
    StoreGuide* storeGuide = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void ShowPopupPannel() override;
};
