#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "cat/ItemSelector.h"
#include "content/records/SaveData.h"
#include "platform/Component.h"
#include "platform/EventList.h"
#include "platform/Math.h"

class BoxCollider2D;
class Cat;
class GameObject;
class Item;
class ItemPoolMaker;

// Holds the items lying on the floor and keeps the cat's production state in
// step with their count.
class CatItemHolder : public Component {
public:
    Cat* cat = nullptr;
    // Designer label "아이템 놓이는 범위": new and restored items jump from here.
    GameObject* catObject = nullptr;
    // Its world size bounds the landing area around the holder.
    BoxCollider2D* rangeCollider = nullptr;
    ItemPoolMaker* itemPoolMaker = nullptr;
    // Items lying on the floor, never below 0.
    int32_t itemCount = 0;

    void RequiredReferences(ReferenceCheck& check) const override;

    // Drops a new item: it jumps from catObject to a random spot near the holder.
    void CreateItem(RandomItem randomItem);
    Vector3 GetRandomPosition() const;
    // Puts saved items back (they jump from the cat to where they lay).
    void LoadSaveFileAndApply(const std::vector<DroppedItem>& droppedItems);
    // The items lying on the floor, in pool order.
    std::vector<DroppedItem> Capture() const;
    void Restore(const std::vector<DroppedItem>& droppedItems) { LoadSaveFileAndApply(droppedItems); }
    void IsFullItem(int MaxItemCount);
    void emptyItem();
    // The pool's item table, which the save walks.
    const std::vector<Item*>& GetItems() const;

private:
    // A pooled object's item, set up to jump from catObject to the end point; null when the pool fails.
    Item* ShowItem(ItemType itemType, int index, Vector3 endPosition);
    void ListenOnce(Item* item);

    // One per item on the floor; a list, so each listener can erase its own.
    std::list<Subscription> obtainedListeners;
};
