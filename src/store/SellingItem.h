#pragma once

#include "content/ItemSO.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"

class GameObject;

// One row of the store; its open and new flags are saved.
class SellingItem : public Component {
public:
    // The locked overlay.
    GameObject* OffObject = nullptr;
    // The "new" marker.
    GameObject* newObject = nullptr;
    bool IsNew = false;
    bool Opend = false;
    const ItemSO* itemSO = nullptr;

    // Shows the marker when isNew without touching IsNew.
    void Open(bool isNew);
    void HideNew();
    // The row's flags under the item type the store lists it by.
    SellingItemState Capture(ItemType itemType) const { return { itemType, IsNew, Opend }; }
};
