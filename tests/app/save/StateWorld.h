/*
 * Sets up a small, complete game world in memory for tests of saving and loading. StateContent
 * fills the content tables, StateWorld assembles one scene from them, and StateFixture points the
 * application at a temporary data folder and hands out worlds. Control runs from NewWorld through
 * the StateWorld constructor, which only assembles; a test then calls Start for the first frame,
 * where loading takes place. Content and folder belong to the fixture and outlast each world, so a
 * second NewWorld in the same test acts as a relaunch over the files left by the first.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "cat/StillCat.h"
#include <gtest/gtest.h>

#include "app/assembly/FeatureLinks.h"
#include "app/save/DataManager.h"
#include "app/save/SaveDataJson.h"
#include "buff/ADManager.h"
#include "cat/Cat.h"
#include "cat/CatItemHolder.h"
#include "cat/Girl.h"
#include "cat/ItemGauge.h"
#include "cat/ItemPoolMaker.h"
#include "cat/ItemSelector.h"
#include "content/ContentDatabase.h"
#include "content/FloorTableSO.h"
#include "content/IntialRecipeTable.h"
#include "content/ItemTableSO.h"
#include "content/QuestSet.h"
#include "content/QuestSetTable.h"
#include "content/RecipeTableSO.h"
#include "content/WallTableSO.h"
#include "craft/CraftBuilder.h"
#include "craft/CraftTracker.h"
#include "editmode/EditModeBuilder.h"
#include "editmode/EditModeOnOffManager.h"
#include "editmode/EditModeViews.h"
#include "house/BrokenFurniture.h"
#include "house/ChallengeFurniture.h"
#include "house/ChallengeFurnitureBuilder.h"
#include "house/House.h"
#include "house/HouseBuilder.h"
#include "house/HouseLayout.h"
#include "house/Room.h"
#include "house/StageManager.h"
#include "house/TrashManager.h"
#include "house/TrashObject.h"
#include "house/WallAndFloor.h"
#include "interior/TileDataManager.h"
#include "onboarding/MenuManager.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/OnBoardSet.h"
#include "onboarding/ProloguePage.h"
#include "onboarding/StoryBuilder.h"
#include "onboarding/TutorialBuilder.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Grid.h"
#include "platform/render/Tilemap.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "player/Inventory.h"
#include "player/Item.h"
#include "player/ItemLibrary.h"
#include "player/Player.h"
#include "player/PlayerBuilder.h"
#include "player/PlayerResource.h"
#include "quest/PlayerQuestTracker.h"
#include "quest/QuestBuilder.h"
#include "state/GameManager.h"
#include "state/GameManagerBuilder.h"
#include "store/SellingItem.h"
#include "store/StoreManager.h"
#include "ui/views/ViewParts.h"

// The content a small house needs: a few items, two recipes, one quest set,
// one wall and one floor style. It outlives the scenes built on it.
struct StateContent : ContentDatabase {
    // The recipe tables hold pointers into this deque. A deque's push_back leaves earlier elements
    // where they are, so adding recipes does not break those pointers.
    std::deque<RecipeSO> recipes;
    // This is the base's table under a second name. It is a reference, and the tables hold
    // addresses of members, so a copied StateContent would still point into the first one; pass it
    // by reference.
    IntialRecipeTable& initialRecipes = intialRecipeTable;
    QuestSet firstQuests;
    WallSO roomWall { "room_wall", WallType::Basic_Room_Wall, "벽지", true };
    FloorSO roomFloor;

    StateContent()
    {
        Add(ItemType::Coin, InventoryCategory::None, { 1, 1, 1 }, false);
        // The next four lines change the item added last, so they must follow its Add directly,
        // before another item becomes items.back().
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

        // Find reads the item table, so the recipes can only be made after the Adds above. They
        // form a chain: a chair takes one board and a board takes two wood, so a chair built from
        // nothing costs two wood.
        recipes.push_back(
            { Find(ItemType::Board), { { Find(ItemType::Wood), 2 } }, 1, 0, CraftTableType::Wood_WorkBench, false });
        recipes.push_back({ Find(ItemType::Room_Chair), { { Find(ItemType::Board), 1 } }, 1, 0,
            CraftTableType::Wood_WorkBench, false });
        for (const RecipeSO& recipe : recipes)
            recipeTable.recipes.push_back(&recipe);
        // Only the first recipe, the board, is known from the start. The chair's recipe is in the
        // recipe table alone, so the two lists differ and a test can tell a known recipe from one
        // still to be gained.
        initialRecipes.initialRecipes.push_back({ CraftTableType::Wood_WorkBench, { &recipes[0] } });

        firstQuests.questSetType = QuestSetType::Quest_Room_1;
        firstQuests.QuestName = "첫 번째 방";
        // The main quest carries a reward of 50 coins and the sub quest an empty reward list, so
        // both shapes occur in one set.
        firstQuests.quests.push_back({ 1, QuestType::Main, QuestBehavior::Obtain, Find(ItemType::Wood),
            CraftTableType::Wood_WorkBench, RoomType::Room, 3, 10, { { Find(ItemType::Coin), 50 } } });
        firstQuests.quests.push_back({ 2, QuestType::Sub, QuestBehavior::Craft, Find(ItemType::Board),
            CraftTableType::Wood_WorkBench, RoomType::Room, 1, 5, {} });
        // The table keeps the address of a member, as do the wall and floor tables below, so the
        // entries live exactly as long as this object.
        questSetTable.Table.push_back(&firstQuests);

        roomFloor.floorType = FloorType::Basic_RoomFloor;
        wallTable.Table.push_back(&roomWall);
        floorTable.Table.push_back(&roomFloor);
    }

    // The result points into this content's own items and stays usable for as long as the content
    // does.
    const ItemSO* Find(ItemType type) const { return itemTable.Get(type); }

private:
    // Name and sprite both come from the enum's name, and placeable follows from the category:
    // Room_Chair is Furniture and can be placed, Wood is an Ingredient and cannot.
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
        // The address must be that of the stored element, not of the local item, which ends with
        // this call. The container therefore must not move its elements when later items are
        // added.
        itemTable.Table.push_back(&items.back());
    }
};

// A small game scene: the settings, the player hub, the library, the tutorial
// and the house's grid and edit mode come from the game's builders; in code
// are the first room (open) with two sets, the living room (locked) with a
// floor slot, three store rows, a cat and a girl that stand still, and the
// save cycle's references.
// Its DataManager starts in the first frame, loading the save of the data
// folder or making a new game.
struct StateWorld {
    explicit StateWorld(const StateContent& content)
        : content(content)
    {
        // The order of the steps below matters, because each uses pointers set by earlier ones:
        // the tutorial needs the game, the house needs the grids' world and stage, the cat needs
        // the player, and the managers need nearly all of them.
        scene.BeginAssembly();
        game = BuildGameManager(*scene.CreateObject("Game"), content.levelExpTable, TutorialStages::Play);
        BuildLibraryAndPlayer();
        BuildTutorial();
        BuildGrids();
        BuildHouse();
        BuildStore();
        BuildCat();
        BuildManagers();
        // The features are linked once the whole tree exists and before assembly ends, so the
        // search from the root meets each object built above.
        LinkFeatures(scene.Root());
        scene.EndAssembly();
    }

    // The first frame: starts, the data manager's load or new game among them.
    void Start() { Step(1.0f / 60); }

    void Step(float seconds)
    {
        // Runs whole frames of a sixtieth of a second until the time is reached, so a part of a
        // frame counts as a full one: Step(0.02f) runs two frames, Start exactly one, and zero
        // seconds none.
        for (float done = 0; done < seconds; done += 1.0f / 60) {
            scene.Step(1.0f / 60);
            scene.FinishFrame();
        }
    }

    // Lays an item on the floor as the cat does.
    Item* DropItem(ItemType type, int index, Vector3 position)
    {
        // The object comes from the cat's own pool and stays the pool's, so the caller must not
        // delete it. The item is given the cat's position as well as the place where it is to lie.
        Item* item = itemPool->Pool->Get()->GetComponent<Item>();
        item->SetItemInfo(type, index, catObject->Position(), position);
        // The pool is used directly here, so the holder's count is raised by hand; without this
        // the count would lag behind the items lying about.
        holder->itemCount += 1;
        return item;
    }

    // Held by reference: the content must outlive this world, which is why the fixture declares it
    // before the world.
    const StateContent& content;
    // The raw pointers below lead to objects and components in this scene. None is deleted here,
    // and none may be used once the world is gone.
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
    // These follow the order of onBoardInfo, which need not be the order of the steps in
    // onboardOrder.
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
    // Runs parallel to slots, since BuildSlot appends one entry to each: index 0 is the first
    // chair, 1 the rug, 2 the chair of set 2 and 3 the living room's floor.
    std::vector<TrashManager*> trashes;
    WallAndFloor* roomStyles = nullptr;
    WallAndFloor* livingRoomStyles = nullptr;
    StageManager* stage = nullptr;
    StoreManager* store = nullptr;
    // One row for each type in the order of BuildStore: Wood at 0, Soil at 1, Wool at 2.
    std::vector<SellingItem*> rows;
    ADManager* ads = nullptr;
    Cat* cat = nullptr;
    GameObject* catObject = nullptr;
    Girl* girl = nullptr;
    CatItemHolder* holder = nullptr;
    ItemPoolMaker* itemPool = nullptr;
    DataManager* data = nullptr;
    HouseLayout layout;
    HouseParts world;

private:
    void BuildLibraryAndPlayer()
    {
        library = BuildItemLibrary(*scene.CreateObject("ItemLibrary"), content);
        // The hub takes the game, so BuildGameManager must have run. Both trackers below are then
        // put on the hub's own object and share its player.
        PlayerHub hub = BuildPlayerHub(scene, *game, content.levelExpTable);
        player = hub.player;
        inventory = hub.inventory;
        resource = hub.resource;
        quests = BuildQuestTracker(*hub.object, *player, content.questSetTable);
        crafts = BuildCraftTracker(*hub.object, *player, content.initialRecipes);
    }

    // The tutorial in the order of these steps, with the menus it shows and the prologue's page.
    void BuildTutorial()
    {
        // The leading colons pick the free function; without them the name would mean this method.
        Tutorial tutorial = ::BuildTutorial(scene, *game);
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        BuildStoryScreens(*canvas, *ViewParts::Fill(*canvas, "Hud"), content, tutorial, *game);
        menu = tutorial.menuManager;
        prologue = tutorial.prologuePage;
        prologuePage = prologue->prologuePage;
        onBoard = tutorial.onBoardManager;
        GameObject* menuObject = menu->gameObject;
        // The menus are empty child objects, enough to be shown and hidden. Store and Quest are
        // also set as fields of the manager, while the other two reach it only through
        // ConnectMenuButtons.
        storeMenu = menuObject->CreateChild("Store");
        questMenu = menuObject->CreateChild("Quest");
        craftMenu = menuObject->CreateChild("Craft");
        otherMenu = menuObject->CreateChild("Inventory");
        menu->Store = storeMenu;
        menu->Quest = questMenu;
        ConnectMenuButtons(*menu, craftMenu, otherMenu);
        // Replaces the whole order, with the end entry last, so tests can count on these steps in
        // this sequence.
        onBoard->onboardOrder = { OnBoardType::CLICK, OnBoardType::CLEAN_ALARM, OnBoardType::FIX_FURNITURE,
            OnBoardType::STORE, OnBoardType::CRAFT, OnBoardType::QUEST, OnBoardType::OnBoardEnd };
        for (const auto& info : onBoard->onBoardInfo)
            onBoardSets.push_back(info.onBoardset);
    }

    // Half-unit cells from the origin; the living room's block is still covered.
    void BuildGrids()
    {
        EditModeParts parts = BuildEditModeManagers(scene);
        editMode = parts.manager;
        builder = parts.builder;
        tiles = parts.tiles;
        // Must be filled before the house is built from it. At half a unit per cell, cell 20 is
        // world x 10, where the living room's anchor stands, and four by two marks match the size
        // given to each room.
        layout.inactive = { { 20, 0, 0 }, { "IIII", "IIII" } };
        stage = scene.CreateObject("Stage")->AddComponent<StageManager>();
        // The free function again, not the method below; it makes the grid, the tile maps and the
        // house object that the method then furnishes.
        world = ::BuildHouse(scene, content, layout, *tiles, *stage);
        ConnectEditModeToHouse(parts, world);
        constructionTiles = world.construction;
        inactiveTiles = world.inactive;
    }

    // The rooms are laid out in world units, their slots in code: the save
    // cycle's records follow these exact positions.
    void BuildHouse()
    {
        GameObject* houseObject = world.world;
        house = world.house;
        // BuildRoom also enters the room in the house's container, so the order of these two calls
        // is the order there.
        firstRoom = BuildRoom(houseObject, RoomType::Room, true, { 0, 0, 0 });
        livingRoom = BuildRoom(houseObject, RoomType::LivingRoom, false, { 10, 0, 0 });
        Set first { 1, nullptr, {} };
        // The slots are numbered in the order of the BuildSlot calls, so moving one changes its
        // object's name and its index in slots. In half-unit cells this chair stands at x 2 and
        // its trash at 6 and 7.
        first.furnitures.push_back({ 1,
            BuildSlot(firstRoom, ItemType::Room_Chair, FurnitureState::Trash, { 1, 1, 0 },
                { { 3, 1, 0 }, { 3.5f, 1, 0 } }, true) });
        first.furnitures.push_back({ 2,
            BuildSlot(firstRoom, ItemType::Room_Rug, FurnitureState::Trash, { 1, 3, 0 }, { { 2, 3, 0 } }, false) });
        Set second { 2, nullptr, {} };
        // This slot has no trash at all, yet still gets a trash manager with an empty list.
        second.furnitures.push_back(
            { 1, BuildSlot(firstRoom, ItemType::Room_Chair, FurnitureState::DeActivated, { 4, 2, 0 }, {}, true) });
        firstRoom->setContainer.push_back(std::move(first));
        firstRoom->setContainer.push_back(std::move(second));
        Set living { 1, nullptr, {} };
        ChallengeFurniture* floor = BuildSlot(livingRoom, ItemType::LivingRoom_Floor, FurnitureState::Locked,
            { 11, 1, 0 }, {}, true);
        // BuildSlot leaves the type at its default, so a slot for a floor has to be marked
        // afterwards.
        floor->brokenFurniture->type = FurnitureType::Floor;
        living.furnitures.push_back({ 1, floor });
        livingRoom->setContainer.push_back(std::move(living));
        roomStyles = houseObject->CreateChild("RoomStyles")->AddComponent<WallAndFloor>();
        livingRoomStyles = houseObject->CreateChild("LivingRoomStyles")->AddComponent<WallAndFloor>();
        livingRoomStyles->roomType = RoomType::LivingRoom;
        house->wallAndFloorContainer = { { RoomType::Room, roomStyles }, { RoomType::LivingRoom, livingRoomStyles } };
        // The first room must be at the front, in the order in which the rooms are played.
        stage->rooms = { firstRoom, livingRoom };
    }

    // Expects house to be set, since it registers the room there. The sets are left empty for the
    // caller to fill.
    Room* BuildRoom(GameObject* houseObject, RoomType type, bool activated, Vector3 anchorPosition)
    {
        GameObject* roomObject = houseObject->CreateChild(std::string(EnumToName(type)));
        Room* room = roomObject->AddComponent<Room>();
        room->roomType = type;
        room->isActivated = activated;
        room->LockState = roomObject->CreateChild("LockState");
        // The lock sign is the opposite of the activation: hidden in the first room, shown in the
        // living room.
        room->LockState->SetActive(!activated);
        room->anchor = roomObject->CreateChild("Anchor");
        room->anchor->SetPosition(anchorPosition);
        room->roomSize = { 4, 2, 0 };
        house->roomContainer.push_back({ type, room });
        return room;
    }

    // Builds one slot with its lock, its broken piece and its trash, ties them to each other and
    // enters them in the house. The caller still has to put the returned slot into a set of the
    // room.
    ChallengeFurniture* BuildSlot(Room* room, ItemType item, FurnitureState state, Vector3 position,
        std::vector<Vector3> trashPositions, bool groundTrash)
    {
        // The number is taken before the slot is appended, so names run from Slot0 to Slot3 and
        // stay unique across both rooms.
        GameObject* slotObject = room->gameObject->CreateChild("Slot" + std::to_string(slots.size()));
        ChallengeFurniture* slot = slotObject->AddComponent<ChallengeFurniture>();
        slot->furnitureSO = content.Find(item);
        slot->currentState = state;
        // The origin state is the same whatever the current one is: the floor slot, for example,
        // starts Locked with Trash as its origin.
        slot->originState = FurnitureState::Trash;
        slot->lockCanvas = slotObject->CreateChild("Lock");
        slot->lockCanvas->SetActive(state == FurnitureState::Locked);
        slot->lockButton = slot->lockCanvas->AddComponent<Button>();
        GameObject* brokenObject = slotObject->CreateChild("Broken");
        // The position goes to the broken piece; the slot object itself is not moved, so a test
        // looking for the place must ask the piece.
        brokenObject->SetPosition(position);
        slot->brokenFurniture = brokenObject->AddComponent<BrokenFurniture>();
        // One object serves as alarm and as button, so hiding either hides both.
        slot->brokenFurniture->alarm = brokenObject->CreateChild("Alarm");
        slot->brokenFurniture->buttonGo = slot->brokenFurniture->alarm;
        slot->brokenFurniture->button = slot->brokenFurniture->alarm->AddComponent<Button>();
        slot->brokenFurniture->builder = brokenObject->AddComponent<ChallengeFurnitureBuilder>();
        slot->brokenFurniture->targetFurniture = slot;
        house->brokenFurnitures.push_back(slot->brokenFurniture);
        GameObject* trashObject = slotObject->CreateChild("Trash");
        slot->trashManager = trashObject->AddComponent<TrashManager>();
        slot->trashManager->alarm = trashObject->CreateChild("Alarm");
        slot->trashManager->buttonObject = slot->trashManager->alarm;
        slot->trashManager->button = slot->trashManager->alarm->AddComponent<Button>();
        slot->trashManager->targetFurniture = slot;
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
        // Only Wood has an item in StateContent; Soil and Wool are known here by their type alone.
        for (ItemType type : { ItemType::Wood, ItemType::Soil, ItemType::Wool }) {
            GameObject* rowObject = storeObject->CreateChild(std::string(EnumToName(type)));
            SellingItem* row = rowObject->AddComponent<SellingItem>();
            row->OffObject = rowObject->CreateChild("Off");
            row->newObject = rowObject->CreateChild("New");
            row->newObject->SetActive(false);
            // Wood is the one open row. The Off object shows the opposite, and no row starts out
            // marked as new.
            row->Opend = type == ItemType::Wood;
            row->OffObject->SetActive(!row->Opend);
            rows.push_back(row);
            store->sellingItemInfos.push_back({ type, row });
        }
    }

    void BuildCat()
    {
        StillCat parts = BuildStillCat(scene, *player, content.Find(ItemType::Cat), content.Find(ItemType::Girl),
            { 5.1f, 0.3f, 0 }, { 6.2f, 0.3f, 0 });
        catObject = parts.catObject;
        cat = parts.cat;
        girl = parts.girl;
        holder = parts.holder;
        itemPool = parts.itemPool;
    }

    void BuildManagers()
    {
        // Comes last because it copies pointers: run earlier, it would hand the data manager the
        // null values the members start with.
        GameObject* gameObject = game->gameObject;
        ads = gameObject->AddComponent<ADManager>();
        ads->cat = cat;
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
        // The path is set after the reset, so that the reset cannot undo it.
        Application::SetPersistentDataPath(folder.string());
    }

    void TearDown() override
    {
        // The world is destroyed first, while the application still has the settings it ran with.
        world.reset();
        Application::Reset();
    }

    StateWorld& NewWorld()
    {
        // The old world must be gone before the new one is built. The assignment alone would
        // destroy it only afterwards, and two sets of components would exist at once while some
        // are reached through a static Instance. References from an earlier call end here.
        world.reset();
        world = std::make_unique<StateWorld>(content);
        return *world;
    }

    std::filesystem::path SavePath() const { return folder / "save"; }

    // The order of these members matters: they are destroyed from the last up, so the world goes
    // before the folder and the content it refers to, and folder is bound to a path inside temp.
    StateContent content;
    TempFolder temp { "state" };
    const std::filesystem::path& folder = temp.Path();
    std::unique_ptr<StateWorld> world;
};
