#pragma once

#include <deque>
#include <string>

#include "content/ItemSO.h"
#include "content/LevelExpTable.h"
#include "craft/CraftTracker.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "state/GameManager.h"

// The player hub as the scene wires it: the settings singleton, the player and
// its four parts, with a small level table (thresholds 50, 100, 100, ...) and
// item definitions made on demand.
struct PlayerFixture {
    Scene scene;
    LevelExpTable levels;
    std::deque<ItemSO> items;
    GameManager* gameManager = nullptr;
    Player* player = nullptr;
    Inventory* inventory = nullptr;
    PlayerResource* resource = nullptr;
    CraftTracker* craftTracker = nullptr;
    PlayerQuestTracker* questTracker = nullptr;

    PlayerFixture()
    {
        Log::SetEcho(false);
        Log::Clear();
        for (int level = 1; level <= 8; ++level)
            levels.Table.push_back({ level, level == 1 ? 50 : 100, {}, {}, {} });
        scene.BeginAssembly();
        gameManager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
        gameManager->levelExpTable = &levels;
        GameObject* hub = scene.CreateObject("Player");
        player = hub->AddComponent<Player>();
        inventory = hub->AddComponent<Inventory>();
        resource = hub->AddComponent<PlayerResource>();
        craftTracker = hub->AddComponent<CraftTracker>();
        questTracker = hub->AddComponent<PlayerQuestTracker>();
        player->inventory = inventory;
        player->playerResource = resource;
        player->craftTracker = craftTracker;
        player->playerQuestTracker = questTracker;
        player->craftUnlocks = craftTracker;
        player->questProgress = questTracker;
        scene.EndAssembly();
    }

    ItemSO* Item(ItemType type, ItemCategory category = ItemCategory::Inventory,
        InventoryCategory inventoryCategory = InventoryCategory::Ingredient, bool placeable = false)
    {
        ItemSO& item = items.emplace_back();
        item.itemType = type;
        item.itemName = std::string(EnumToName(type));
        item.itemCategory = category;
        item.inventoryCartegory = inventoryCategory;
        item.placeable = placeable;
        return &item;
    }

    ItemSO* Coin() { return Item(ItemType::Coin, ItemCategory::Coin, InventoryCategory::None); }
};
