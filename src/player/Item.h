#pragma once

#include <cstdint>

#include "content/ContentEnums.h"
#include "content/ItemSO.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"
#include "ui/pool/Poolable.h"

class SpriteRenderer;
class BoxCollider2D;

// The touch and swipe collector of a dropped item (DragAndGet) derives from
// this: it collects the item on its first touch and sets touched, and the item
// clears touched when its object is reused. The game-wide touch handler finds
// it on the object under the finger.
class ItemCollector {
public:
    virtual ~ItemCollector() = default;

    virtual void Touched() = 0;

    bool touched = false;
};

// A dropped item lying on the floor: it jumps out when it appears and, when
// collected, pays its worth in coins or goes into the inventory, then flies to
// its counter and returns to its pool.
class Item : public Component, public Poolable {
public:
    SpriteRenderer* sprite = nullptr;
    BoxCollider2D* colider = nullptr;
    const ItemSO* itemSO = nullptr;
    ItemCollector* dragAndGet = nullptr;
    // -1: the definition's own picture and amount; 0 and up: an entry of its sprites and amounts.
    int32_t index = -1;
    // The worth of this item (coins for a coin item).
    int32_t amount = 0;
    // Raised first thing when the item is collected.
    EventList<> onObtained;

    // Restoring a saved item: the definition comes from the item table.
    void SetItemInfo(ItemType itemType, int index, Vector3 startPos, Vector3 endPosition);
    void Initialize(int index, Vector3 startPos, Vector3 endPos);
    void ObtainItem();
    void Animate(ItemCategory category);
    void PlayCreateAnimation(Vector3 position);
    void ReleaseObject() override;

private:
    void ShowPicture();
    void FitCollider();

    Tween createTween;
};
