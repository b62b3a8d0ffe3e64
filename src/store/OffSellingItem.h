#pragma once

#include <string>

#include "content/ItemSO.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class RectTransform;
class SellingItem;
class StoreAlamPopup;

// The locked overlay of a row: it lies over the row and takes its taps, and
// a tap explains what unlocks the row.
class OffSellingItem : public Component {
public:
    SellingItem* sellingItem = nullptr;
    // The row's item, taken at creation.
    const ItemSO* targetItem = nullptr;
    // Where the message is placed.
    RectTransform* anchor = nullptr;
    std::string alramText;
    StoreAlamPopup* storeAlamPopup = nullptr;
    // The overlay's own button.
    Button* button = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;
    void ShowAlam();

private:
    Subscription clickListener;
};
