#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "TempFolder.h"

#include "buff/ADManager.h"
#include "cat/Cat.h"
#include "cat/CatItemHolder.h"
#include "cat/Girl.h"
#include "cat/ItemPoolMaker.h"
#include "content/FloorTableSO.h"
#include "content/IntialRecipeTable.h"
#include "content/ItemTableSO.h"
#include "content/QuestSet.h"
#include "content/QuestSetTable.h"
#include "content/RecipeTableSO.h"
#include "content/WallTableSO.h"
#include "craft/CraftTracker.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurniture.h"
#include "house/House.h"
#include "house/Room.h"
#include "house/StageManager.h"
#include "house/TrashManager.h"
#include "house/TrashObject.h"
#include "house/WallAndFloor.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "interior/TileDataManager.h"
#include "onboarding/MenuManager.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/OnBoardSet.h"
#include "onboarding/ProloguePage.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Grid.h"
#include "platform/render/Tilemap.h"
#include "player/Inventory.h"
#include "player/Item.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "app/assembly/FeatureLinks.h"
#include "app/save/DataManager.h"
#include "state/GameManager.h"
#include "store/SellingItem.h"
#include "store/StoreManager.h"

// The content a small house needs: a few items, two recipes, one quest set,
// one wall and one floor style. It outlives the scenes built on it.
struct StateContent {
    std::deque<ItemSO> items;
    std::deque<RecipeSO> recipes;
    ItemTableSO itemTable;
    RecipeTableSO recipeTable;
    IntialRecipeTable initialRecipes;
    QuestSet firstQuests;
    QuestSetTable questSetTable;
    WallSO roomWall { "room_wall", WallType::Basic_Room_Wall, "벽지", true };
    FloorSO roomFloor;
    WallTableSO wallTable;
    FloorTableSO floorTable;

    StateContent()
    {
        Add(ItemType::Coin, InventoryCategory::None, { 1, 1, 1 }, false);
        items.back().itemCategory = ItemCategory::Coin;
        items.back().amount = 10;
        items.back().sprites = { "coin_2", "coin_3" };
        items.back().amounts = { 20, 50 };
        Add(ItemType::Wood, InventoryCategory::Ingredient, { 1, 1, 1 }, false);
        Add(ItemType::Board, InventoryCategory::Ingredient, { 1, 1, 1 }, false);
        Add(ItemType::Room_Chair, InventoryCategory::Furniture, { 2, 2, 1 }, false);
        Add(ItemType::Room_Rug, InventoryCategory::Furniture, { 2, 1, 1 }, true);
        Add(ItemType::LivingRoom_Floor, InventoryCategory::Furniture, { 1, 1, 1 }, false);
        Add(ItemType::Cat, InventoryCategory::None, { 1, 1, 1 }, false);
        Add(ItemType::Girl, InventoryCategory::None, { 1, 1, 1 }, false);

        recipes.push_back({ Find(ItemType::Board), { { Find(ItemType::Wood), 2 } }, 1, 0, CraftTableType::Wood_WorkBench, false });
        recipes.push_back({ Find(ItemType::Room_Chair), { { Find(ItemType::Board), 1 } }, 1, 0, CraftTableType::Wood_WorkBench, false });
        for (const RecipeSO& recipe : recipes)
            recipeTable.recipes.push_back(&recipe);
        initialRecipes.initialRecipes.push_back({ CraftTableType::Wood_WorkBench, { &recipes[0] } });

        firstQuests.questSetType = QuestSetType::Quest_Room_1;
        firstQuests.QuestName = "첫 번째 방";
        firstQuests.quests.push_back({ 1, QuestType::Main, QuestBehavior::Obtain, Find(ItemType::Wood),
            CraftTableType::Wood_WorkBench, RoomType::Room, 3, 10, { { Find(ItemType::Coin), 50 } } });
        firstQuests.quests.push_back({ 2, QuestType::Sub, QuestBehavior::Craft, Find(ItemType::Board),
            CraftTableType::Wood_WorkBench, RoomType::Room, 1, 5, {} });
        questSetTable.Table.push_back(&firstQuests);

        roomFloor.floorType = FloorType::Basic_RoomFloor;
        wallTable.Table.push_back(&roomWall);
        floorTable.Table.push_back(&roomFloor);
    }

    const ItemSO* Find(ItemType type) const { return itemTable.Get(type); }

private:
    void Add(ItemType type, InventoryCategory category, Vector3Int size, bool carpet)
    {
        ItemSO item;
        item.itemType = type;
        item.itemName = std::string(EnumToName(type));
        item.sprite = item.itemName;
        item.inventoryCartegory = category;
        item.Size = size;
        item.carpet = carpet;
        item.placeable = category == InventoryCategory::Furniture;
        items.push_back(item);
        itemTable.Table.push_back(&items.back());
    }
};

// A small game scene built in code: the first room (open) with two sets, the
// living room (locked) with a floor slot, three store rows, the tutorial
// stages, the cat and the girl, and every component the save cycle talks to.
// Its DataManager starts in the first frame, loading the save of the data
// folder or making a new game.
struct StateWorld {
    explicit StateWorld(const StateContent& content)
        : content(content)
    {
        scene.BeginAssembly();
        BuildLibraryAndPlayer();
        BuildTutorial();
        BuildGrids();
        BuildHouse();
        BuildStore();
        BuildCat();
        BuildManagers();
        LinkFeatures(scene.Root());
        scene.EndAssembly();
    }

    // The first frame: starts, the data manager's load or new game among them.
    void Start() { Step(1.0f / 60); }

    void Step(float seconds)
    {
        for (float done = 0; done < seconds; done += 1.0f / 60) {
            scene.Step(1.0f / 60);
            scene.FinishFrame();
        }
    }

    // Lays an item on the floor as the cat does.
    Item* DropItem(ItemType type, int index, Vector3 position)
    {
        Item* item = itemPool->Pool->Get()->GetComponent<Item>();
        item->SetItemInfo(type, index, catObject->Position(), position);
        holder->itemCount += 1;
        return item;
    }

    const StateContent& content;
    Scene scene;
    ItemLibrary* library = nullptr;
    Player* player = nullptr;
    Inventory* inventory = nullptr;
    PlayerResource* resource = nullptr;
    PlayerQuestTracker* quests = nullptr;
    CraftTracker* crafts = nullptr;
    GameManager* game = nullptr;
    MenuManager* menu = nullptr;
    GameObject* storeMenu = nullptr;
    GameObject* questMenu = nullptr;
    GameObject* craftMenu = nullptr;
    GameObject* otherMenu = nullptr;
    ProloguePage* prologue = nullptr;
    GameObject* prologuePage = nullptr;
    OnBoardManager* onBoard = nullptr;
    std::vector<OnBoardSet*> onBoardSets;
    Tilemap* constructionTiles = nullptr;
    Tilemap* inactiveTiles = nullptr;
    EditModeOnOffManager* editMode = nullptr;
    EditModeBuilder* builder = nullptr;
    TileDataManager* tiles = nullptr;
    House* house = nullptr;
    Room* firstRoom = nullptr;
    Room* livingRoom = nullptr;
    // Set 1 of the first room: a chair with two ground trash objects and a rug
    // with one trash object off the ground; set 2: a chair that starts
    // deactivated; the living room: a floor slot.
    std::vector<ChallengeFurniture*> slots;
    std::vector<TrashManager*> trashes;
    WallAndFloor* roomStyles = nullptr;
    WallAndFloor* livingRoomStyles = nullptr;
    StageManager* stage = nullptr;
    StoreManager* store = nullptr;
    std::vector<SellingItem*> rows;
    ADManager* ads = nullptr;
    Cat* cat = nullptr;
    GameObject* catObject = nullptr;
    Girl* girl = nullptr;
    CatItemHolder* holder = nullptr;
    ItemPoolMaker* itemPool = nullptr;
    DataManager* data = nullptr;

private:
    void BuildLibraryAndPlayer()
    {
        library = scene.CreateObject("ItemLibrary")->AddComponent<ItemLibrary>();
        library->itemTable = &content.itemTable;
        library->recipTable = &content.recipeTable;
        library->wallTableSO = &content.wallTable;
        library->floorTableSO = &content.floorTable;
        GameObject* playerObject = scene.CreateObject("Player");
        player = playerObject->AddComponent<Player>();
        inventory = playerObject->AddComponent<Inventory>();
        resource = playerObject->AddComponent<PlayerResource>();
        quests = playerObject->AddComponent<PlayerQuestTracker>();
        crafts = playerObject->AddComponent<CraftTracker>();
        player->inventory = inventory;
        player->playerResource = resource;
        player->playerQuestTracker = quests;
        player->craftTracker = crafts;
        quests->initialQuest = &content.firstQuests;
        quests->questSetTable = &content.questSetTable;
        crafts->table = &content.initialRecipes;
    }

    void BuildTutorial()
    {
        GameObject* menuObject = scene.CreateObject("Menu");
        menu = menuObject->AddComponent<MenuManager>();
        storeMenu = menuObject->CreateChild("Store");
        questMenu = menuObject->CreateChild("Quest");
        craftMenu = menuObject->CreateChild("Craft");
        otherMenu = menuObject->CreateChild("Inventory");
        menu->Store = storeMenu;
        menu->Quest = questMenu;
        menu->Craft = craftMenu;
        menu->etc = { otherMenu };
        GameObject* prologueObject = scene.CreateObject("Prologue");
        prologue = prologueObject->AddComponent<ProloguePage>();
        prologuePage = prologueObject->CreateChild("Page");
        prologuePage->SetActive(false);
        prologue->prologuePage = prologuePage;
        GameObject* onBoardObject = scene.CreateObject("OnBoard");
        onBoard = onBoardObject->AddComponent<OnBoardManager>();
        onBoard->menuManager = menu;
        onBoard->onboardOrder = { OnBoardType::CLICK, OnBoardType::CLEAN_ALARM, OnBoardType::FIX_FURNITURE,
            OnBoardType::STORE, OnBoardType::CRAFT, OnBoardType::QUEST, OnBoardType::OnBoardEnd };
        for (auto [type, name] : EnumTraits<OnBoardType>::members) {
            OnBoardSet* set = onBoardObject->CreateChild(std::string(name))->AddComponent<OnBoardSet>();
            set->type = type;
            onBoardSets.push_back(set);
            onBoard->onBoardInfo.push_back({ type, set });
        }
    }

    // Half-unit cells from the origin; the living room's block is still covered.
    void BuildGrids()
    {
        GameObject* gridObject = scene.CreateObject("Grid");
        Grid* grid = gridObject->AddComponent<Grid>();
        constructionTiles = gridObject->CreateChild("Construction")->AddComponent<Tilemap>();
        inactiveTiles = gridObject->CreateChild("Inactive")->AddComponent<Tilemap>();
        constructionTiles->layoutGrid = grid;
        inactiveTiles->layoutGrid = grid;
        for (int x = 20; x < 24; ++x) {
            for (int y = 0; y < 2; ++y)
                inactiveTiles->SetTile({ x, y, 0 }, "inactive");
        }
        GameObject* editObject = scene.CreateObject("EditMode");
        editMode = editObject->AddComponent<EditModeOnOffManager>();
        builder = editObject->AddComponent<EditModeBuilder>();
        tiles = editObject->AddComponent<TileDataManager>();
        builder->contructionTilemap = constructionTiles;
        tiles->gridLayout = grid;
        tiles->editModeBuilder = builder;
        tiles->inactiveTilemap = inactiveTiles;
        editMode->editModeBuilder = builder;
        editMode->tileDataManager = tiles;
    }

    void BuildHouse()
    {
        GameObject* houseObject = scene.CreateObject("House");
        house = houseObject->AddComponent<House>();
        firstRoom = BuildRoom(houseObject, RoomType::Room, true, { 0, 0, 0 });
        livingRoom = BuildRoom(houseObject, RoomType::LivingRoom, false, { 10, 0, 0 });
        Set first { 1, nullptr, {} };
        first.furnitures.push_back({ 1, BuildSlot(firstRoom, ItemType::Room_Chair, FurnitureState::Trash, { 1, 1, 0 },
                                           { { 3, 1, 0 }, { 3.5f, 1, 0 } }, true) });
        first.furnitures.push_back({ 2, BuildSlot(firstRoom, ItemType::Room_Rug, FurnitureState::Trash, { 1, 3, 0 },
                                           { { 2, 3, 0 } }, false) });
        Set second { 2, nullptr, {} };
        second.furnitures.push_back({ 1, BuildSlot(firstRoom, ItemType::Room_Chair, FurnitureState::DeActivated,
                                           { 4, 2, 0 }, {}, true) });
        firstRoom->setContainer.push_back(std::move(first));
        firstRoom->setContainer.push_back(std::move(second));
        Set living { 1, nullptr, {} };
        ChallengeFurniture* floor = BuildSlot(livingRoom, ItemType::LivingRoom_Floor, FurnitureState::Locked,
            { 11, 1, 0 }, {}, true);
        floor->brokenFurniture->type = FurnitureType::Floor;
        living.furnitures.push_back({ 1, floor });
        livingRoom->setContainer.push_back(std::move(living));
        roomStyles = houseObject->CreateChild("RoomStyles")->AddComponent<WallAndFloor>();
        livingRoomStyles = houseObject->CreateChild("LivingRoomStyles")->AddComponent<WallAndFloor>();
        livingRoomStyles->roomType = RoomType::LivingRoom;
        house->wallAndFloorContainer = { { RoomType::Room, roomStyles }, { RoomType::LivingRoom, livingRoomStyles } };
        GameObject* stageObject = scene.CreateObject("Stage");
        stage = stageObject->AddComponent<StageManager>();
        stage->rooms = { firstRoom, livingRoom };
    }

    Room* BuildRoom(GameObject* houseObject, RoomType type, bool activated, Vector3 anchorPosition)
    {
        GameObject* roomObject = houseObject->CreateChild(std::string(EnumToName(type)));
        Room* room = roomObject->AddComponent<Room>();
        room->roomType = type;
        room->isActivated = activated;
        room->LockState = roomObject->CreateChild("LockState");
        room->LockState->SetActive(!activated);
        room->anchor = roomObject->CreateChild("Anchor");
        room->anchor->SetPosition(anchorPosition);
        room->roomSize = { 4, 2, 0 };
        house->roomContainer.push_back({ type, room });
        return room;
    }

    ChallengeFurniture* BuildSlot(Room* room, ItemType item, FurnitureState state, Vector3 position,
        std::vector<Vector3> trashPositions, bool groundTrash)
    {
        GameObject* slotObject = room->gameObject->CreateChild("Slot" + std::to_string(slots.size()));
        ChallengeFurniture* slot = slotObject->AddComponent<ChallengeFurniture>();
        slot->furnitureSO = content.Find(item);
        slot->currentState = state;
        slot->originState = FurnitureState::Trash;
        slot->lockCanvas = slotObject->CreateChild("Lock");
        slot->lockCanvas->SetActive(state == FurnitureState::Locked);
        GameObject* brokenObject = slotObject->CreateChild("Broken");
        brokenObject->SetPosition(position);
        slot->brokenFurniture = brokenObject->AddComponent<BrokenFurniture>();
        slot->brokenFurniture->alarm = brokenObject->CreateChild("Alarm");
        house->brokenFurnitures.push_back(slot->brokenFurniture);
        GameObject* trashObject = slotObject->CreateChild("Trash");
        slot->trashManager = trashObject->AddComponent<TrashManager>();
        slot->trashManager->alarm = trashObject->CreateChild("Alarm");
        for (Vector3 trashPosition : trashPositions) {
            GameObject* piece = trashObject->CreateChild("Piece");
            piece->SetPosition(trashPosition);
            TrashObject* trash = piece->AddComponent<TrashObject>();
            trash->ground = groundTrash;
            slot->trashManager->trashObejcts.push_back(trash);
        }
        house->trashes.push_back(slot->trashManager);
        trashes.push_back(slot->trashManager);
        slots.push_back(slot);
        return slot;
    }

    void BuildStore()
    {
        GameObject* storeObject = scene.CreateObject("Store");
        store = storeObject->AddComponent<StoreManager>();
        for (ItemType type : { ItemType::Wood, ItemType::Soil, ItemType::Wool }) {
            GameObject* rowObject = storeObject->CreateChild(std::string(EnumToName(type)));
            SellingItem* row = rowObject->AddComponent<SellingItem>();
            row->OffObject = rowObject->CreateChild("Off");
            row->newObject = rowObject->CreateChild("New");
            row->newObject->SetActive(false);
            row->Opend = type == ItemType::Wood;
            row->OffObject->SetActive(!row->Opend);
            rows.push_back(row);
            store->sellingItemInfos.push_back({ type, row });
        }
    }

    void BuildCat()
    {
        catObject = scene.CreateObject("Cat");
        catObject->SetPosition({ 5.1f, 0.3f, 0 });
        cat = catObject->AddComponent<Cat>();
        cat->itemSO = content.Find(ItemType::Cat);
        GameObject* girlObject = scene.CreateObject("Girl");
        girlObject->SetPosition({ 6.2f, 0.3f, 0 });
        girl = girlObject->AddComponent<Girl>();
        girl->itemSO = content.Find(ItemType::Girl);
        player->Cat = cat;
        player->girl = girl;
        GameObject* holderObject = scene.CreateObject("ItemHolder");
        holder = holderObject->AddComponent<CatItemHolder>();
        itemPool = holderObject->AddComponent<ItemPoolMaker>();
        itemPool->objectPoolInfo.defaultCapacity = ItemPoolMaker::TableSize;
        itemPool->objectPoolInfo.maxPoolSize = ItemPoolMaker::TableSize;
        itemPool->objectPoolInfo.objectTemplate = [](GameObject& item) { item.AddComponent<Item>(); };
        holder->cat = cat;
        holder->catObject = catObject;
        holder->itemPoolMaker = itemPool;
        cat->catItemHolder = holder;
    }

    // As the game's builders link them: the tutorial decision, rewards and quest reports.
    void LinkCore()
    {
        game->onBoardManager = onBoard;
        game->player = player;
        onBoard->prologuePage = prologue;
        player->craftUnlocks = crafts;
        player->questProgress = quests;
    }

    void BuildManagers()
    {
        GameObject* gameObject = scene.CreateObject("Game");
        game = gameObject->AddComponent<GameManager>();
        LinkCore();
        ads = gameObject->AddComponent<ADManager>();
        data = gameObject->AddComponent<DataManager>();
        data->house = house;
        data->catItemHolder = holder;
        data->storeManager = store;
        data->onBoardManager = onBoard;
        data->adManager = ads;
        data->stageManager = stage;
    }
};

// A fresh data folder for each test, forgotten afterwards.
class StateFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        Log::Clear();
        Application::Reset();
        Application::SetPersistentDataPath(folder.string());
    }

    void TearDown() override
    {
        world.reset();
        Application::Reset();
    }

    StateWorld& NewWorld()
    {
        world.reset();
        world = std::make_unique<StateWorld>(content);
        return *world;
    }

    std::filesystem::path SavePath() const { return folder / "save"; }

    StateContent content;
    TempFolder temp { "state" };
    const std::filesystem::path& folder = temp.Path();
    std::unique_ptr<StateWorld> world;
};
