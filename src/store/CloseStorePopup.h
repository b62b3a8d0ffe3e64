#pragma once

#include "ui/popup/ClosePopUp.h"

class StoreAlamPopup;
class StoreManager;

// The store's close button: the locked-row message goes, the new markers
// are dismissed and a repair or crafting popup underneath shows the counts
// the purchases changed.
class CloseStorePopup : public ClosePopUp {
public:
    StoreManager* storeManager = nullptr;
    StoreAlamPopup* storeAlamPopup = nullptr;

    void RequiredReferences(ReferenceCheck& check) const override;
    void Close() override;
};
