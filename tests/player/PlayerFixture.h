/*
 * Wires the game manager, the player's parts and the craft and quest trackers into one Scene for
 * the tests. The constructor fills the level table first, then builds the objects between
 * BeginAssembly and EndAssembly and keeps plain pointers to them. Tests hold a fixture or derive
 * from it, and reach the parts through those pointers.
 */
#pragma once

#include <deque>
#include <string>

#include "content/ContentDatabase.h"
#include "content/ItemSO.h"
#include "craft/CraftBuilder.h"
#include "craft/CraftTracker.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/Inventory.h"
#include "player/Player.h"
#include "player/PlayerBuilder.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "quest/QuestBuilder.h"
#include "state/GameManager.h"
#include "state/GameManagerBuilder.h"

// The player hub as the scene builds it: the settings singleton, the player and
// its parts, over small content: a level table (thresholds 50, 100, 100, ...),
// no quest sets or first recipes, and item definitions made on demand.
struct PlayerFixture {
    Scene scene;
    ContentDatabase content;
    // Refers into content, so rows pushed here land in content's own table; content has to stay
    // declared above it.
    LevelExpTable& levels = content.levelExpTable;
    // A deque keeps its elements in place when it grows at the end, so the pointers handed out by
    // Item stay valid; a vector could move them.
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
        gameManager = BuildGameManager(*scene.CreateObject("GameManager"), levels, TutorialStages::Play);
        PlayerHub hub = BuildPlayerHub(scene, *gameManager, levels);
        player = hub.player;
        inventory = hub.inventory;
        resource = hub.resource;
        craftTracker = BuildCraftTracker(*hub.object, *player, content.intialRecipeTable);
        questTracker = BuildQuestTracker(*hub.object, *player, content.questSetTable);
        scene.EndAssembly();
    }

    // Adds the definition to no table: a test that needs it looked up puts the returned pointer
    // into one itself. A second call with the same type makes a second definition.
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
