#pragma once

#include <cstdint>

#include "content/ItemSO.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"

class Button;
class GameObject;
class RectTransform;
class Text;

// One row of the store: sells one piece of its item for its price, as often
// as the player likes. Its open and new flags are saved.
class SellingItem : public Component {
public:
    // The locked overlay.
    GameObject* OffObject = nullptr;
    // The "new" marker.
    GameObject* newObject = nullptr;
    bool IsNew = false;
    bool Opend = false;
    const ItemSO* itemSO = nullptr;
    // Coins per piece.
    int32_t price = 0;
    Text* priceText = nullptr;
    Button* buyButon = nullptr;
    // Where the bought item's picture starts its flight.
    RectTransform* effectTF = nullptr;

    void Awake() override;
    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    // Does not look at Opend: while the row is locked its overlay takes the taps.
    void BuyItem();
    // Shows the marker when isNew without touching IsNew.
    void Open(bool isNew);
    void HideNew();
    void SetPrice();
    // The row's flags under the item type the store lists it by.
    SellingItemState Capture(ItemType itemType) const { return { itemType, IsNew, Opend }; }

private:
    Subscription buyListener;
};
