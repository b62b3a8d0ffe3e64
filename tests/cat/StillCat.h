#pragma once

#include "cat/Cat.h"
#include "cat/CatItemHolder.h"
#include "cat/Girl.h"
#include "cat/ItemGauge.h"
#include "cat/ItemPoolMaker.h"
#include "cat/ItemSelector.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/Item.h"
#include "player/Player.h"

// A cat and a girl that stand still: the parts the save reads and a tap
// needs (gauge, draw, holder and its pool of items), without the
// animations, bubble and dialogue of the game's cat, which would play and
// drop items on their own while a save test runs.
struct StillCat {
    GameObject* catObject = nullptr;
    Cat* cat = nullptr;
    Girl* girl = nullptr;
    CatItemHolder* holder = nullptr;
    ItemPoolMaker* itemPool = nullptr;
};

inline StillCat BuildStillCat(Scene& scene, Player& player, const ItemSO* catItem, const ItemSO* girlItem,
    Vector3 catPosition = {}, Vector3 girlPosition = {})
{
    StillCat parts;
    parts.catObject = scene.CreateObject("Cat");
    parts.catObject->SetPosition(catPosition);
    parts.cat = parts.catObject->AddComponent<Cat>();
    parts.cat->itemSO = catItem;
    GameObject* girlObject = scene.CreateObject("Girl");
    girlObject->SetPosition(girlPosition);
    parts.girl = girlObject->AddComponent<Girl>();
    parts.girl->itemSO = girlItem;
    player.Cat = parts.cat;
    player.girl = parts.girl;
    GameObject* holderObject = scene.CreateObject("ItemHolder");
    parts.holder = holderObject->AddComponent<CatItemHolder>();
    parts.itemPool = holderObject->AddComponent<ItemPoolMaker>();
    parts.itemPool->objectPoolInfo.defaultCapacity = ItemPoolMaker::TableSize;
    parts.itemPool->objectPoolInfo.maxPoolSize = ItemPoolMaker::TableSize;
    parts.itemPool->objectPoolInfo.objectTemplate = [](GameObject& item) { item.AddComponent<Item>(); };
    parts.holder->cat = parts.cat;
    parts.holder->catObject = parts.catObject;
    parts.holder->itemPoolMaker = parts.itemPool;
    parts.cat->catItemHolder = parts.holder;
    parts.cat->itemSelector = parts.catObject->AddComponent<ItemSelector>();
    parts.cat->itemGauge = parts.catObject->AddComponent<ItemGauge>();
    parts.cat->itemGauge->cat = parts.cat;
    return parts;
}
