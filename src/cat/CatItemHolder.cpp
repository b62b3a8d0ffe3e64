/*
 * Puts items from the pool on the floor, counts them and sets the cat's status from that count.
 * New and saved items both pass through ShowItem, which sets up a pooled item and subscribes to
 * its collection. When the item is collected, that listener removes itself and calls emptyItem,
 * which lowers the count and sets the status again. Capture works from the pool's items, not from
 * the count.
 */
#include "cat/CatItemHolder.h"

#include "cat/Cat.h"
#include "cat/ItemPoolMaker.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/pool/ObjectPool.h"
#include "player/Item.h"

namespace {

// Uniform with both ends included.
float Between(float from, float to)
{
    return from + (to - from) * Random::Value();
}

} // namespace

void CatItemHolder::CreateItem(RandomItem randomItem)
{
    // A failed showing leaves the count and status alone, so the count covers only items that were
    // really shown.
    if (!ShowItem(randomItem.itemType, randomItem.index, GetRandomPosition()))
        return;
    itemCount += 1;
    IsFullItem(cat->MaxItemCount);
}

// The item lands half a unit in front of the holder, so it draws over the floor.
Vector3 CatItemHolder::GetRandomPosition() const
{
    const Vector3 centre = gameObject->Position();
    // Only the collider's size is used; the area is centred on the holder. A size of 2.4 by 0.7
    // gives offsets up to 1.2 sideways and 0.35 up or down, and without a collider the item lands
    // on the centre.
    const Vector2 size = rangeCollider ? rangeCollider->WorldBounds().Size() : Vector2 {};
    return { centre.x + Between(-size.x / 2, size.x / 2), centre.y + Between(-size.y / 2, size.y / 2),
        centre.z - 0.5f };
}

Item* CatItemHolder::ShowItem(ItemType itemType, int index, Vector3 endPosition)
{
    if (!itemPoolMaker->Pool) {
        Log::Write("CatItemHolder: the item pool is not made yet, no item shown");
        return nullptr;
    }
    GameObject* itemObject = itemPoolMaker->Pool->Get();
    Item* item = itemObject->GetComponent<Item>();
    if (!item) {
        Log::Write("CatItemHolder: a pooled object without an item");
        return nullptr;
    }
    item->SetItemInfo(itemType, index, catObject->Position(), endPosition);
    ListenOnce(item);
    return item;
}

void CatItemHolder::LoadSaveFileAndApply(const std::vector<DroppedItem>& droppedItems)
{
    if (droppedItems.empty()) {
        Log::Write("There was No Dropped Items");
        cat->SetStatus(CatState::CanMakable);
        return;
    }
    for (const DroppedItem& record : droppedItems) {
        // Restored items add to the current count, and the limit does not cut the list short; the
        // status is set once, after the loop.
        if (ShowItem(record.itemType, record.index, record.position))
            itemCount += 1;
    }
    IsFullItem(cat->MaxItemCount);
}

// A pooled item comes back many times; each showing counts its collection once.
void CatItemHolder::ListenOnce(Item* item)
{
    // The list slot is made before subscribing because the listener must capture its own position.
    // List iterators stay valid while other entries come and go.
    auto showing = obtainedListeners.emplace(obtainedListeners.end());
    *showing = item->onObtained.AddListener([this, showing] {
        obtainedListeners.erase(showing);
        emptyItem();
    });
}

void CatItemHolder::IsFullItem(int MaxItemCount)
{
    // With a limit of 5, the fifth item makes 5 < 5 false and production is barred; collecting one
    // brings the count to 4 and allows it again.
    cat->SetStatus(itemCount < MaxItemCount ? CatState::CanMakable : CatState::CannotMakable);
}

void CatItemHolder::emptyItem()
{
    itemCount = itemCount > 0 ? itemCount - 1 : 0;
    IsFullItem(cat->MaxItemCount);
}

// Only items lying on the floor are active; pooled ones wait inactive.
std::vector<DroppedItem> CatItemHolder::Capture() const
{
    std::vector<DroppedItem> droppedItems;
    for (const Item* item : GetItems()) {
        // An item without its itemSO is skipped because the saved type is read from there.
        if (!item || !item->gameObject->ActiveInHierarchy() || !item->itemSO)
            continue;
        droppedItems.push_back({ item->itemSO->itemType, item->index, item->gameObject->Position() });
    }
    return droppedItems;
}

const std::vector<Item*>& CatItemHolder::GetItems() const
{
    return itemPoolMaker->items;
}

void CatItemHolder::RequiredReferences(ReferenceCheck& check) const
{
    check.Require("CatItemHolder.cat", cat);
    check.Require("CatItemHolder.catObject", catObject);
    // The range collider is not required, since GetRandomPosition copes with null.
    check.Require("CatItemHolder.itemPoolMaker", itemPoolMaker);
}
