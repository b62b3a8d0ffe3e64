/*
 * Times the saving and loading of a game near its end, next to baselines that do just the file
 * write or just the read and parse. Each benchmark makes a BenchSetUp, which points the
 * application at a temporary folder and then builds a LateGame from a LateContent. LateGame
 * assembles a scene with the game's own builders, runs one frame, and then fills in the progress.
 * Those live components are what a save gathers from and what a load writes back to, with
 * DataManager between them and the file. The scene's objects keep pointers into the content, so
 * the content has to outlive the game.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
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
#include "cat/StillCat.h"
#include "content/ContentDatabase.h"
#include "content/IntialRecipeTable.h"
#include "content/ItemTableSO.h"
#include "content/QuestSet.h"
#include "content/QuestSetTable.h"
#include "content/RecipeTableSO.h"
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
#include "onboarding/TutorialBuilder.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Grid.h"
#include "platform/render/Tilemap.h"
#include "platform/storage/FileStorage.h"
#include "platform/ui/Button.h"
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

namespace {

// These numbers set the size of the save: 2 rooms of 4 sets of 5 slots make 40 slots.
// FillLateState adds one decoration and one 2 by 2 grid area for each slot, which is where 40
// decorations and 40 * 4 = 160 grid entries come from. RoomCount is also cast to RoomType, so it
// must not exceed the rooms that enum has.
constexpr int RoomCount = 2;
constexpr int SetsPerRoom = 4;
constexpr int SlotsPerSet = 5;
constexpr int TrashPerSlot = 3;

// Content for a house as big as the real one: every item type, a recipe for
// each furniture item, eight quests.
struct LateContent : ContentDatabase {
    // A deque, because recipeTable keeps the address of each element, and push_back on a deque
    // leaves earlier elements where they are. A vector would move them as it grew and leave the
    // table with dangling pointers.
    std::deque<RecipeSO> recipes;
    QuestSet quests;

    // The tables filled here point into this same object's items, recipes and quests, so it must
    // stay where it was built.
    LateContent()
    {
        for (auto [type, name] : EnumTraits<ItemType>::members) {
            ItemSO item;
            item.itemType = type;
            item.itemName = std::string(name);
            // The category follows from the type's number alone: 4000 to 4999 is furniture, so
            // 4999 gets a recipe below and 5000 counts as an ingredient.
            item.inventoryCartegory = static_cast<int>(type) >= 4000 && static_cast<int>(type) < 5000
                ? InventoryCategory::Furniture
                : InventoryCategory::Ingredient;
            item.Size = { 2, 2, 1 };
            item.sprites = { "a", "b", "c" };
            item.amounts = { 20, 50, 100 };
            items.push_back(item);
            // The address is that of the stored element, not of the local item, which ends with
            // this turn of the loop.
            itemTable.Table.push_back(&items.back());
        }
        // A second loop, because each recipe looks up Board in itemTable; during the first loop
        // Board might not have been added yet.
        for (const ItemSO& item : items) {
            if (item.inventoryCartegory != InventoryCategory::Furniture)
                continue;
            recipes.push_back(
                { &item, { { itemTable.Get(ItemType::Board), 2 } }, 1, 100, CraftTableType::Wood_WorkBench, false });
            recipeTable.recipes.push_back(&recipes.back());
        }
        quests.QuestName = "거실 꾸미기";
        quests.questSetType = QuestSetType::Quest_LivingRoom_2;
        // Ids 1 to 4 become main quests and 5 to 8 sub quests.
        for (int id = 1; id <= 8; ++id)
            quests.quests.push_back({ id, id <= 4 ? QuestType::Main : QuestType::Sub, QuestBehavior::Obtain,
                itemTable.Get(ItemType::Wood), CraftTableType::Wood_WorkBench, RoomType::LivingRoom, 10, 20,
                { { itemTable.Get(ItemType::Coin), 100 } } });
        questSetTable.Table.push_back(&quests);
    }
};

// A game near its end: both rooms open, most slots finished, a full
// inventory, three workbenches with every recipe, a hundred and sixty grid
// entries, forty decorations and as many items on the floor as the cat allows (thirty).
struct LateGame {
    // The steps depend on what earlier ones leave in the members: BuildPlayer needs settings,
    // BuildHouse needs the world and stage from BuildGrid, and BuildCat needs player. LinkFeatures
    // searches from the root, so it follows all the builders.
    explicit LateGame(const LateContent& content)
    {
        scene.BeginAssembly();
        // The settings first: the player hub hands them the player.
        settings = BuildGameManager(*scene.CreateObject("Game"), content.levelExpTable, TutorialStages::Play);
        BuildItemLibrary(*scene.CreateObject("ItemLibrary"), content);
        BuildPlayer(content);
        BuildGrid(content);
        BuildHouse(content);
        BuildTutorialStoreAndAds();
        BuildCat(content);
        LinkFeatures(scene.Root());
        scene.EndAssembly();
        // The first frame comes before the late state is written, so that a component's Start
        // cannot run afterwards and reset what FillLateState has set.
        scene.Step(1.0f / 60);
        FillLateState(content);
    }

    void BuildPlayer(const LateContent& content)
    {
        PlayerHub hub = BuildPlayerHub(scene, *settings, content.levelExpTable);
        player = hub.player;
        BuildQuestTracker(*hub.object, *player, content.questSetTable)->initialQuest = &content.quests;
        BuildCraftTracker(*hub.object, *player, content.intialRecipeTable);
    }

    void BuildGrid(const LateContent& content)
    {
        EditModeParts editMode = BuildEditModeManagers(scene);
        builder = editMode.builder;
        stage = scene.CreateObject("Stage")->AddComponent<StageManager>();
        // The leading :: picks the free builder; inside this struct the plain name means the
        // member BuildHouse below.
        world = ::BuildHouse(scene, content, layout, *editMode.tiles, *stage);
        ConnectEditModeToHouse(editMode, world);
    }

    void BuildHouse(const LateContent& content)
    {
        GameObject* houseObject = world.world;
        house = world.house;
        // A room has to be entered in both the house's container and the stage manager's list, and
        // its wall and floor styles in a third one under the same type.
        for (int roomIndex = 0; roomIndex < RoomCount; ++roomIndex) {
            const RoomType type = static_cast<RoomType>(roomIndex);
            GameObject* roomObject = houseObject->CreateChild("Room" + std::to_string(roomIndex));
            Room* room = roomObject->AddComponent<Room>();
            room->roomType = type;
            room->anchor = roomObject;
            for (int setIndex = 0; setIndex < SetsPerRoom; ++setIndex) {
                // Set and furniture numbers are counted from 1, while the loops count from 0.
                Set set { setIndex + 1, nullptr, {} };
                for (int slotIndex = 0; slotIndex < SlotsPerSet; ++slotIndex)
                    set.furnitures.push_back({ slotIndex + 1, BuildSlot(content, roomObject) });
                room->setContainer.push_back(std::move(set));
            }
            house->roomContainer.push_back({ type, room });
            stage->rooms.push_back(room);
            WallAndFloor* styles = houseObject->CreateChild("Styles")->AddComponent<WallAndFloor>();
            styles->roomType = type;
            house->wallAndFloorContainer.push_back({ type, styles });
        }
    }

    // Wires one furniture slot by hand, with its lock, its broken form and its trash. The broken
    // form and the trash manager each hold a pointer back to the slot, so both must be set before
    // the first frame. In each of them a single Alarm object serves as the alarm, the button's
    // object and the holder of the Button.
    ChallengeFurniture* BuildSlot(const LateContent& content, GameObject* roomObject)
    {
        GameObject* slotObject = roomObject->CreateChild("Slot");
        ChallengeFurniture* slot = slotObject->AddComponent<ChallengeFurniture>();
        slot->furnitureSO = content.itemTable.Get(ItemType::Room_Chair);
        slot->lockCanvas = slotObject->CreateChild("Lock");
        slot->lockButton = slot->lockCanvas->AddComponent<Button>();
        GameObject* broken = slotObject->CreateChild("Broken");
        slot->brokenFurniture = broken->AddComponent<BrokenFurniture>();
        slot->brokenFurniture->alarm = broken->CreateChild("Alarm");
        slot->brokenFurniture->buttonGo = slot->brokenFurniture->alarm;
        slot->brokenFurniture->button = slot->brokenFurniture->alarm->AddComponent<Button>();
        slot->brokenFurniture->builder = broken->AddComponent<ChallengeFurnitureBuilder>();
        slot->brokenFurniture->targetFurniture = slot;
        GameObject* trash = slotObject->CreateChild("Trash");
        slot->trashManager = trash->AddComponent<TrashManager>();
        slot->trashManager->alarm = trash->CreateChild("Alarm");
        slot->trashManager->buttonObject = slot->trashManager->alarm;
        slot->trashManager->button = slot->trashManager->alarm->AddComponent<Button>();
        slot->trashManager->targetFurniture = slot;
        for (int piece = 0; piece < TrashPerSlot; ++piece)
            slot->trashManager->trashObejcts.push_back(trash->CreateChild("Piece")->AddComponent<TrashObject>());
        // Slots are listed in building order, room by room and set by set. Counting from 0, room
        // 1, set 2, slot 3 is at 1 * 20 + 2 * 5 + 3 = 33.
        slots.push_back(slot);
        return slot;
    }

    void BuildTutorialStoreAndAds()
    {
        GameObject* game = settings->gameObject;
        onBoard = ::BuildTutorial(scene, *settings).onBoardManager;
        // Every onboarding set is marked as cleared, since a game this late has the tutorial
        // behind it. The entry is const, but the set it points to can still be changed.
        for (const auto& info : onBoard->onBoardInfo)
            info.onBoardset->cleared = true;
        store = game->AddComponent<StoreManager>();
        for (ItemType type : { ItemType::Wood, ItemType::Soil, ItemType::Wool, ItemType::Metal }) {
            SellingItem* row = game->CreateChild("Row")->AddComponent<SellingItem>();
            row->Opend = true;
            store->sellingItemInfos.push_back({ type, row });
        }
        ads = game->AddComponent<ADManager>();
        data = game->AddComponent<DataManager>();
    }

    void BuildCat(const LateContent& content)
    {
        StillCat parts = BuildStillCat(scene, *player, content.itemTable.Get(ItemType::Cat),
            content.itemTable.Get(ItemType::Girl));
        holder = parts.holder;
        pool = parts.itemPool;
    }

    // Written through the components' own operations, as play would.
    void FillLateState(const LateContent& content)
    {
        // DataManager reaches the rest of the game through these links, so they are set before any
        // benchmark calls SaveData, GatherSaveData or LoadData.
        data->house = house;
        data->catItemHolder = holder;
        data->storeManager = store;
        data->onBoardManager = onBoard;
        data->adManager = ads;
        data->stageManager = stage;
        for (const ItemSO& item : content.items)
            player->inventory->PutItemInInventory(&item, 7);
        player->playerQuestTracker->AddQuestSet(&content.quests);
        // Each workbench once, as a played game holds them (the new game has the wood one).
        for (CraftTableType type :
            { CraftTableType::Wood_WorkBench, CraftTableType::Soil_WorkBench, CraftTableType::Wool_WorkBench }) {
            const auto& states = player->craftTracker->craftTableStates;
            // Checked against the live list for each type, so that a workbench the new game
            // already has is not activated a second time.
            if (std::none_of(states.begin(), states.end(), [type](const auto& state) { return state.craftType == type; }))
                player->craftTracker->ActivateCraft(type);
        }
        // Follows the workbenches because every recipe in this content belongs to the wood one,
        // which is certain to be there by now.
        for (const RecipeSO& recipe : content.recipes)
            player->craftTracker->AddRecipe(&recipe);
        for (size_t index = 0; index < slots.size(); ++index) {
            // Every seventh slot is broken: indexes 0, 7, 14, 21, 28 and 35, so 6 of the 40, and
            // the other 34 are finished.
            slots[index]->currentState = index % 7 == 0 ? FurnitureState::Broken : FurnitureState::End;
            // The pieces have indexes 0 to 2, so TrashPerSlot, 3, is one past the last of them.
            slots[index]->SetLastTrasnIndex(TrashPerSlot);
            // Ten to a row, 1.5 units apart. Index 23 is column 3 of row 2, at x = 0.5 + 4.5 = 5
            // and y = 0.5 + 3 = 3.5. The division is done on integers before the cast, which keeps
            // a whole row on one height.
            const Vector3 position { 0.5f + static_cast<float>(index % 10) * 1.5f,
                0.5f + static_cast<float>(index / 10) * 1.5f, 0 };
            player->AddDeco(position, ItemType::Room_Chair);
            builder->InsertDataInGrid(false, position, { 2, 2, 1 });
        }
        for (auto& info : house->roomContainer)
            info.room->isActivated = true;
        player->playerResource->money = 123456;
        player->level = 7;
        player->exp = 340;
        player->onboard1 = player->onboard2 = player->onboard3 = true;
        player->itemPoolStage = ItemPoolStage::Wool;
        // The count comes from the cat, so the floor holds exactly what it allows. Types and the
        // second value cycle separately to vary the records: index 6 is Wood, as 6 % 3 is 0, with
        // 6 % 4 - 1 = 1, at x = 0.6. The second value runs through -1, 0, 1 and 2.
        for (int index = 0; index < holder->cat->MaxItemCount; ++index) {
            Item* item = pool->Pool->Get()->GetComponent<Item>();
            item->SetItemInfo(index % 3 == 0 ? ItemType::Wood : ItemType::Coin, index % 4 - 1, { 0, 0, 0 },
                { 0.1f * static_cast<float>(index), -1.3f, -0.5f });
        }
        // A whole second in one step, to let what the calls above have started move on before
        // anything is measured.
        scene.Step(1);
    }

    // Puts the floor items back into the pool, as collecting them would.
    void ClearFloor()
    {
        for (Item* item : pool->items) {
            // pool->items also lists items that are already back in the pool; the check keeps
            // those from being released twice.
            if (item->gameObject->ActiveSelf())
                item->ReleaseObject();
        }
        // The items were released directly and not through the holder, so its count is set to zero
        // here for the next load to start from.
        holder->itemCount = 0;
    }

    // Every build step adds to this scene. The raw pointers below refer to objects living in it,
    // own nothing, and are valid only as long as it is.
    Scene scene;
    HouseLayout layout;
    HouseParts world;
    GameManager* settings = nullptr;
    Player* player = nullptr;
    EditModeBuilder* builder = nullptr;
    House* house = nullptr;
    StageManager* stage = nullptr;
    std::vector<ChallengeFurniture*> slots;
    OnBoardManager* onBoard = nullptr;
    StoreManager* store = nullptr;
    ADManager* ads = nullptr;
    CatItemHolder* holder = nullptr;
    ItemPoolMaker* pool = nullptr;
    DataManager* data = nullptr;
};

// One complete game with its own data folder. The library may call a benchmark function several
// times while it settles on an iteration count, and each call then starts from the same fresh
// state, built outside the timed loop.
struct BenchSetUp {
    BenchSetUp()
    {
        Log::SetEcho(false);
        Application::Reset();
        // Set after the reset, so that the reset cannot undo it, and before the game is made, so
        // that no component sees another folder.
        Application::SetPersistentDataPath(folder.Path().string());
        game = std::make_unique<LateGame>(content);
    }
    ~BenchSetUp()
    {
        // Destroyed by hand because members otherwise go after this body has run, and the game's
        // components would then be torn down with the application already reset.
        game.reset();
        Application::Reset();
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // content outlives the game that points into it, and the folder goes last. The game is a
    // pointer because it can be built only once the data path is set.
    TempFolder folder { "save-bench" };
    LateContent content;
    std::unique_ptr<LateGame> game;
};

// Gather the live state, serialise it and replace the file atomically.
void SaveLateGame(benchmark::State& state)
{
    BenchSetUp setUp;
    DataManager& data = *setUp.game->data;
    for (auto _ : state)
        data.SaveData();
    // Read once after the loop, from the last save. The two counts below show whether the game was
    // as full as intended: 30 dropped items and 160 grid entries are expected.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(data.path));
    state.counters["droppedItems"] = static_cast<double>(data.saveData.droppedItems.size());
    state.counters["gridEntries"] = static_cast<double>(data.saveData.placementTable.size());
}

// Gather and serialise only: the part of a save that is ours, not the disk's.
void GatherAndSerialiseLateGame(benchmark::State& state)
{
    BenchSetUp setUp;
    DataManager& data = *setUp.game->data;
    for (auto _ : state) {
        data.GatherSaveData(data.saveData);
        // Nothing else uses the text, so without DoNotOptimize the compiler could drop work that
        // is meant to be timed.
        benchmark::DoNotOptimize(SerializeSaveData(data.saveData));
    }
}

// The baseline: the same bytes written with fsync and rename.
void WriteSameBytesAtomically(benchmark::State& state)
{
    BenchSetUp setUp;
    DataManager& data = *setUp.game->data;
    // Gathered and serialised once, before the loop, so that only the file write is timed.
    data.GatherSaveData(data.saveData);
    const std::string text = SerializeSaveData(data.saveData);
    for (auto _ : state)
        FileStorage::ReplaceAtomically(data.path, text);
    state.counters["bytes"] = static_cast<double>(text.size());
}

// Read the file, parse it and hand every record to its component. The items
// of the previous round are collected first (untimed) so that each load puts
// the thirty items back on an empty floor.
void LoadLateGame(benchmark::State& state)
{
    BenchSetUp setUp;
    LateGame& game = *setUp.game;
    // Writes the file that every round loads; the late state itself is never saved again.
    game.data->SaveData();
    for (auto _ : state) {
        state.PauseTiming();
        game.ClearFloor();
        // Runs a frame on the emptied floor, so that what the release leaves to the next frame is
        // not charged to the load.
        game.scene.Step(1);
        Log::Clear();
        state.ResumeTiming();
        game.data->LoadData();
    }
    // The loop ends with a load and not with a clearing, so this is the number of items the last
    // load put back.
    state.counters["floorItems"] = static_cast<double>(game.holder->itemCount);
}

// The baseline of a load: a bare parse of the same file's text.
void ParseLateGameSave(benchmark::State& state)
{
    BenchSetUp setUp;
    DataManager& data = *setUp.game->data;
    data.SaveData();
    for (auto _ : state) {
        // The read is timed along with the parse. If it fails, "{}" still parses to an empty
        // object, where an empty text would make the parser throw.
        std::optional<std::string> text = FileStorage::ReadAllText(data.path);
        benchmark::DoNotOptimize(nlohmann::json::parse(text.value_or("{}")));
    }
}

// All five share one unit so that they can be subtracted: SaveLateGame less
// WriteSameBytesAtomically is roughly the gathering and serialising, and LoadLateGame less
// ParseLateGameSave is roughly the handing of records to the components.
BENCHMARK(SaveLateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(GatherAndSerialiseLateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(WriteSameBytesAtomically)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadLateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(ParseLateGameSave)->Unit(benchmark::kMicrosecond);

} // namespace
