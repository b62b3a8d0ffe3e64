/*
 * Checks what the game writes when it is paused or quit and what it makes of a save when it
 * starts. A test puts a file in the folder or plays a little, starts a world, lets the application
 * notify a pause or a quit, and reads the file back, the objects or the log. Broken, out-of-range,
 * unreadable and half-written saves are covered too, with the rule for which file is kept aside. A
 * world must have been started before a pause may write. The worlds of one test share the folder
 * and the log, so tests that count files or messages over several rounds clear them in between.
 */
#include "StateWorld.h"

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/save/TerminationRequest.h"
#include "platform/storage/FileStorage.h"

namespace {

// A file that cannot be opened reads as an empty string and raises nothing, so tests that care
// about absence ask the file system. Binary mode keeps the bytes as they are, which the
// comparisons of kept files need.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    // The stream is a temporary that is destroyed at the end of the statement, so the text is
    // flushed and the file closed before the game opens it. An existing file is replaced.
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<int> DecoIds(const SaveJson& json)
{
    // The order of the list is kept, since tests compare it as well as the ids. A new game gives
    // -1 and -2 to the two figures it places.
    std::vector<int> ids;
    for (const SaveJson& deco : json["playerDecos"])
        ids.push_back(deco["id"]);
    return ids;
}

// The two values that change with every save.
SaveJson WithoutClockValues(const std::string& text)
{
    SaveJson json = SaveJson::parse(text);
    // The keys are removed rather than blanked, so the remaining text can be compared as a whole.
    json["adInfo"].erase("lastLoginTime");
    json["adInfo"].erase("duration");
    return json;
}

class DataManagerTest : public StateFixture {
protected:
    // A first game played a little: coins, wood, one trash of the chair
    // cleaned, the rug repaired, a carpet moved, a recipe learned, a quest
    // advanced, a store row opened and two items lying on the floor.
    void PlayALittle(StateWorld& game)
    {
        // Values differ from those of a new game where it can be told, level 3 instead of 1 and
        // exp 12 instead of 0, so a field lost on the way cannot pass as its default.
        game.resource->UpdateMoney(340);
        game.inventory->PutItemInInventory(content.Find(ItemType::Wood), 4);
        game.inventory->PutItemInInventory(content.Find(ItemType::Room_Chair), 1);
        game.slots[0]->SetLastTrasnIndex(1);
        game.slots[1]->SetState(FurnitureState::Placed);
        game.player->level = 3;
        game.player->exp = 12;
        game.player->onboard1 = true;
        game.player->itemPoolStage = ItemPoolStage::Soil;
        // The decoration list and the placement grid are saved as separate tables, so the chair
        // and the cells it takes are entered one by one.
        game.player->AddDeco({ 7.25f, 2, 0 }, ItemType::Room_Chair);
        game.builder->InsertDataInGrid(true, { 7.25f, 2, 0 }, { 2, 1, 1 });
        game.crafts->AddRecipe(&content.recipes[1]);
        game.quests->CheckQuestByBehavior(QuestBehavior::Obtain, content.Find(ItemType::Wood), 2);
        game.rows[1]->Open(true);
        game.roomStyles->ChangeWall(WallType::Basic_Room_Wall);
        game.stage->currenSetIndex = 1;
        game.DropItem(ItemType::Coin, 1, { 4.5f, -0.5f, -0.5f });
        game.DropItem(ItemType::Wood, -1, { 6.25f, -1, -0.5f });
        game.Step(1);
    }
};

TEST_F(DataManagerTest, FirstPauseOfANewGameWritesTheWholeInitialState)
{
    StateWorld& game = NewWorld();
    // Set before the start: with no save to load, nothing may replace it, and the first save must
    // show exp 7.
    game.player->exp = 7;
    game.Start();
    EXPECT_TRUE(Log::Contains("save ~ No data"));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    Application::NotifyPause();
    const std::string text = ReadFile(SavePath());
    // The save is a single line of JSON.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const SaveJson json = SaveJson::parse(text);

    EXPECT_EQ(DecoIds(json), std::vector<int>({ -1, -2 }));
    EXPECT_EQ(json["playerDecos"][0]["itemType"], 6003);
    EXPECT_EQ(json["playerDecos"][0]["position"], SaveJson({ { "x", 5.0 }, { "y", 0.0 }, { "z", 0.0 } }));
    EXPECT_EQ(json["playerDecos"][1]["position"]["x"], 6.0);
    ASSERT_EQ(json["wokrBenchStates"].size(), 1u);
    // The list with the bare number becomes an array of one recipe, while the lists of pairs
    // around it become objects.
    EXPECT_EQ(json["wokrBenchStates"][0],
        SaveJson({ { "craftType", 0 }, { "activated", true }, { "recipeContainer", { 3000 } } }));
    const SaveJson& questSet = json["questSetState"];
    EXPECT_EQ(questSet["questSetType"], 0);
    EXPECT_EQ(questSet["name"], "첫 번째 방");
    ASSERT_EQ(questSet["mainQuests"].size(), 1u);
    EXPECT_EQ(questSet["mainQuests"][0]["idInSet"], 1);
    EXPECT_EQ(questSet["mainQuests"][0]["newQuest"], true);
    EXPECT_EQ(questSet["mainQuests"][0]["questSO"]["targetSO"], 2000);
    EXPECT_EQ(questSet["subQuests"][0]["idInSet"], 2);
    EXPECT_EQ(json["playerInfo"],
        SaveJson({ { "money", 0 }, { "gem", 0 }, { "level", 1 }, { "exp", 7 }, { "OnBoard1", false },
            { "OnBoard2", false }, { "OnBoard3", false }, { "itemPoolStage", 0 } }));
    EXPECT_EQ(json["stageInfo"], SaveJson({ { "currentRoomType", 0 }, { "setIndex", 0 } }));
    EXPECT_EQ(json["adInfo"]["duration"], 0.0);
    EXPECT_EQ(json["adInfo"]["isAdBuffOn"], false);
    // The login time depends on the clock, so it is only required to be filled in.
    EXPECT_NE(json["adInfo"]["lastLoginTime"], "");
    EXPECT_TRUE(json["droppedItems"].empty());
    EXPECT_TRUE(json["inventoryItems"].empty());
    EXPECT_EQ(json["timeString"], "");
    EXPECT_EQ(json["endingOn"], true);
}

TEST_F(DataManagerTest, NewGameRecordsTheSceneAndReservesWhatStandsInTheHouse)
{
    StateWorld& game = NewWorld();
    // An index left in the scene before the start must not reach a new game's save; the second
    // slot is checked for 0 below.
    game.slots[1]->trashManager->trashIdx = 1;
    game.Start();
    Application::NotifyPause();
    const SaveJson json = SaveJson::parse(ReadFile(SavePath()));

    const SaveJson& rooms = json["roomStates"];
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]["isActivated"], true);
    EXPECT_EQ(rooms[1]["isActivated"], false);
    EXPECT_EQ(rooms[1]["setStates"][0]["challengeFurnitureStates"][0],
        SaveJson({ { "id", 1 }, { "state", 1 }, { "lastTrahsIndex", 0 } }));
    const SaveJson& firstSet = rooms[0]["setStates"][0]["challengeFurnitureStates"];
    EXPECT_EQ(firstSet[1]["id"], 2);
    EXPECT_EQ(firstSet[1]["lastTrahsIndex"], 0) << "a new game starts every slot at its first trash";
    EXPECT_EQ(rooms[0]["setStates"][1]["setNumber"], 2);
    EXPECT_EQ(json["houseWallAndFloorStates"][1], SaveJson({ { "roomType", 1 }, { "floor", 0 }, { "wall", 0 } }));
    EXPECT_EQ(json["itemStates"][0], SaveJson({ { "itemType", 2000 }, { "isNew", false }, { "Opend", true } }))
        << "the row keeps its own new flag";
    EXPECT_EQ(json["itemStates"][1]["Opend"], false);
    EXPECT_EQ(json["OnBoardingStates"].size(), EnumTraits<OnBoardType>::members.size());
    EXPECT_EQ(json["OnBoardingStates"][2], SaveJson({ { "type", 2 }, { "cleared", false } }));

    std::vector<Vector3Int> keys;
    for (const SaveJson& entry : json["placementTable"])
        keys.push_back({ entry["Key"]["x"], entry["Key"]["y"], entry["Key"]["z"] });
    // Twelve cells in the order of reservation: four for each of two chairs, two of ground trash
    // and one for each figure. The figures stand at x 5 and 6 and hold the cells 10 and 12, so
    // there are two cells to one unit.
    const std::vector<Vector3Int> expected { { 1, 2, 0 }, { 1, 3, 0 }, { 2, 2, 0 }, { 2, 3, 0 }, { 7, 4, 0 },
        { 7, 5, 0 }, { 8, 4, 0 }, { 8, 5, 0 }, { 6, 2, 0 }, { 7, 2, 0 }, { 10, 0, 0 }, { 12, 0, 0 } };
    EXPECT_TRUE(keys == expected)
        << "chairs, then ground trash, then the cat and the girl; no floor slot, no trash off the ground";
    // Each cell of a chair has an entry of its own that repeats the whole footprint, so the first
    // and the fourth entry carry the same four cells.
    EXPECT_EQ(json["placementTable"][0]["occupiedPositions"], json["placementTable"][3]["occupiedPositions"]);
    EXPECT_EQ(json["placementTable"][0]["occupiedPositions"].size(), 4u);
    EXPECT_EQ(json["carpetPlacementTable"].size(), 2u) << "the rug";

    EXPECT_EQ(game.inactiveTiles->TileCount(), 8u) << "the locked living room stays covered";
    EXPECT_TRUE(game.prologuePage->ActiveSelf()) << "a new player sees the prologue";
    EXPECT_FALSE(game.storeMenu->ActiveSelf());
    EXPECT_EQ(game.cat->catState, CatState::CanMakable);
    EXPECT_TRUE(Log::Contains("There was No Dropped Items"));
}

TEST_F(DataManagerTest, SavingAfterLoadingGivesTheSameTextButTheClockValues)
{
    StateWorld& first = NewWorld();
    first.Start();
    PlayALittle(first);
    // A quit saves just as a pause does, so this file is the first half of the round trip.
    Application::NotifyQuit();
    const std::string saved = ReadFile(SavePath());
    ASSERT_EQ(SaveJson::parse(saved)["droppedItems"].size(), 2u);

    StateWorld& second = NewWorld();
    second.Start();
    EXPECT_TRUE(Log::Contains("save ~ Yes Data"));
    EXPECT_EQ(second.resource->money, 340);
    EXPECT_EQ(second.slots[0]->trashManager->trashIdx, 1);
    EXPECT_EQ(second.slots[1]->currentState, FurnitureState::Placed);
    EXPECT_FALSE(second.slots[1]->gameObject->ActiveSelf()) << "a placed slot is hidden after a load";
    EXPECT_EQ(second.holder->itemCount, 2);
    second.Step(1);
    Application::NotifyPause();
    const SaveJson again = WithoutClockValues(ReadFile(SavePath()));
    const SaveJson before = WithoutClockValues(saved);
    // The loop names the top-level key that differs. The comparison of the whole text after it
    // also catches a key that appears only in the second save.
    for (const auto& item : before.items())
        EXPECT_EQ(again[item.key()].dump(), item.value().dump()) << item.key();
    EXPECT_EQ(again.dump(), before.dump());
}

TEST_F(DataManagerTest, EveryPauseWritesAndResumingWritesNothing)
{
    StateWorld& game = NewWorld();
    game.Start();
    Application::NotifyPause();
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    // With the file gone, a write on resuming would show by its return.
    std::filesystem::remove(SavePath());
    Application::NotifyResume();
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    game.resource->UpdateMoney(25);
    Application::NotifyPause();
    EXPECT_EQ(SaveJson::parse(ReadFile(SavePath()))["playerInfo"]["money"], 25);
    // After a save that succeeded, no temporary file may remain beside it.
    EXPECT_FALSE(std::filesystem::exists(FileStorage::TemporaryPathFor(SavePath().string())));
}

TEST_F(DataManagerTest, APauseBeforeTheStartLeavesTheSaveAlone)
{
    SaveData record;
    record.playerInfo.money = 77;
    const std::string text = SerializeSaveData(record);
    WriteFile(SavePath(), text);
    // The world is built but not started, so it has loaded nothing; writing it at the pause would
    // replace the 77 coins with its own values.
    NewWorld();
    Application::NotifyPause();
    EXPECT_EQ(ReadFile(SavePath()), text);
    EXPECT_TRUE(Log::Contains("save ~ skipped"));
}

TEST_F(DataManagerTest, TheTutorialResumesAtTheCheckpointOfTheSavedFlags)
{
    struct Case {
        // The first three are the flags as saved, the next four tell which page and menus must
        // show, and the last two where the tutorial stands. The craft column also holds for the
        // quest menu.
        bool onBoard1, onBoard2, onBoard3;
        bool prologue, store, craft, others;
        OnBoardType started;
        int index;
    };
    // Each further flag uncovers more: with the first two set, the store, craft and quest menus
    // show and the tutorial goes on at CRAFT, index 4. The first and last rows expect the same
    // step and index; the prologue and the menus tell them apart.
    const std::vector<Case> cases {
        { false, false, false, true, false, false, false, OnBoardType::CLICK, 0 },
        { true, false, false, false, true, false, false, OnBoardType::FIX_FURNITURE, 2 },
        { true, true, false, false, true, true, false, OnBoardType::CRAFT, 4 },
        { true, true, true, false, true, true, true, OnBoardType::CLICK, 0 },
    };
    for (const Case& entry : cases) {
        SaveData record;
        record.playerInfo.OnBoard1 = entry.onBoard1;
        record.playerInfo.OnBoard2 = entry.onBoard2;
        record.playerInfo.OnBoard3 = entry.onBoard3;
        WriteFile(SavePath(), SerializeSaveData(record));
        StateWorld& game = NewWorld();
        game.Start();
        // Gives the three flags as digits, such as 110, so a failure names its case.
        const std::string flags = std::to_string(entry.onBoard1) + std::to_string(entry.onBoard2)
            + std::to_string(entry.onBoard3);
        EXPECT_EQ(game.prologuePage->ActiveSelf(), entry.prologue) << flags;
        EXPECT_EQ(game.storeMenu->ActiveSelf(), entry.store) << flags;
        EXPECT_EQ(game.craftMenu->ActiveSelf(), entry.craft) << flags;
        EXPECT_EQ(game.questMenu->ActiveSelf(), entry.craft) << flags;
        EXPECT_EQ(game.otherMenu->ActiveSelf(), entry.others) << flags;
        EXPECT_EQ(game.onBoard->currentOnBoard, entry.started) << flags;
        EXPECT_EQ(game.onBoard->currentIdx, entry.index) << flags;
    }
}

TEST_F(DataManagerTest, TheDebugPassShowsEveryMenuWhateverTheFlags)
{
    // An empty object loads as a save of defaults with the three flags unset, which without the
    // debug pass would show the prologue and no menu.
    WriteFile(SavePath(), "{}");
    StateWorld& game = NewWorld();
    // Must be set before the start, where the menus are decided.
    game.game->DebugOnBoardPass = true;
    game.Start();
    EXPECT_TRUE(game.storeMenu->ActiveSelf());
    EXPECT_TRUE(game.otherMenu->ActiveSelf());
    EXPECT_FALSE(game.prologuePage->ActiveSelf());
}

TEST_F(DataManagerTest, ABrokenSaveIsKeptAsideAndANewGameStarts)
{
    // Three ways to be broken: text that breaks off, valid JSON that is a list instead of an
    // object, and a field of the wrong type.
    for (const std::string& broken : { std::string("{\"playerInfo\":{\"money\":"), std::string("[]"),
             std::string("{\"playerInfo\":{\"level\":\"three\"}}") }) {
        // The folder and the log start empty in each round, so the one kept file and the messages
        // belong to this text.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Log::Clear();
        WriteFile(SavePath(), broken);
        StateWorld& game = NewWorld();
        game.Start();

        std::vector<std::filesystem::path> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("save.broken-"))
                kept.push_back(entry.path());
        }
        ASSERT_EQ(kept.size(), 1u) << broken;
        EXPECT_EQ(ReadFile(kept[0]), broken);
        EXPECT_TRUE(Log::Contains("save ~ Yes Data"));
        EXPECT_TRUE(Log::Contains("kept as " + kept[0].string() + "; starting a new game")) << broken;
        EXPECT_EQ(game.player->playerFurnitures.size(), 2u) << "the new game placed the cat and the girl";
        EXPECT_EQ(game.crafts->craftTableStates.size(), 1u);
        Application::NotifyPause();
        // The new game must also be able to save over the path the broken file has left.
        EXPECT_EQ(DecoIds(SaveJson::parse(ReadFile(SavePath()))), std::vector<int>({ -1, -2 }));
        Application::NotifyResume();
    }
}

// A file nested a million levels deep under a key the record lacks was
// loaded as a save of defaults and written over at the first pause.
TEST_F(DataManagerTest, ASaveNestedTooDeepIsKeptAsideAndANewGameStarts)
{
    const int levels = 1000000;
    std::string deep;
    for (int level = 0; level < levels; ++level)
        deep += "{\"a\":";
    // The text is well-formed, one million opening parts of five characters, a 1 and as many
    // closing braces, about six million bytes, so its depth is the sole reason to refuse it.
    deep += "1" + std::string(levels, '}');
    WriteFile(SavePath(), deep);
    StateWorld& game = NewWorld();
    game.Start();

    EXPECT_TRUE(Log::Contains("save ~ unreadable (nested deeper than 64 levels), kept as "));
    // No pause has happened yet, so the missing file shows that it was moved away and not just
    // copied.
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(game.player->playerFurnitures.size(), 2u) << "the new game placed the cat and the girl";
}

// Opening a FIFO for reading waited for a writer forever. The load runs on a
// thread; if it has not returned in time the test opens the FIFO's writing
// end itself, which lets the reader go on, so the test never hangs.
TEST_F(DataManagerTest, ASaveThatIsNotARegularFileIsKeptAsideWithoutBlocking)
{
    ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
    StateWorld& game = NewWorld();
    // The future allows a wait with a time limit, which joining the thread would not.
    std::packaged_task<void()> start([&game] { game.Start(); });
    std::future<void> started = start.get_future();
    std::thread loader(std::move(start));
    const bool returned = started.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!returned) {
        // Without O_NONBLOCK this open would itself wait if no reader were there; with it the call
        // fails at once. Opening and closing the writing end gives a waiting reader its end of
        // file.
        const int writer = ::open(SavePath().c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
    }
    // Joined before the assertion, which may leave the function: destroying a thread that is still
    // joinable would end the whole process.
    loader.join();
    ASSERT_TRUE(returned) << "the start blocked on the FIFO";

    EXPECT_TRUE(Log::Contains("save ~ not a regular file, kept as "));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    Application::NotifyPause();
    EXPECT_TRUE(std::filesystem::is_regular_file(SavePath())) << "saving works again";

    std::filesystem::remove(SavePath());
    // The same path is tried once more as a directory, the other kind of thing that cannot be read
    // as a save.
    std::filesystem::create_directory(SavePath());
    Log::Clear();
    NewWorld().Start();
    EXPECT_TRUE(Log::Contains("save ~ not a regular file, kept as ")) << "a folder";
}

// A save we may not read is probably fine: it was set aside as broken and the
// new game's first pause took its place. Root reads whatever the modes say,
// so the forked child gives up the capabilities that override file modes
// first. It stays the owner of the test's folder, wherever TMPDIR is and
// whatever its modes, so only the save's own mode stands in its way.
namespace {

    // Clears the two capabilities that let root read and search past file modes,
    // from every set, so that access() and open() judge by the modes alone.
    bool DropFileModeOverrides()
    {
        // The second field is the process id; 0 means the calling thread.
        __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
        // This version of the interface takes two blocks of 32 bits. Both capabilities have
        // numbers below 32, so their bits lie in the first block, and the second goes back as it
        // was read.
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] {};
        // The current sets are read first, so that clearing two bits leaves the others unchanged.
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        const unsigned overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        data[0].effective &= ~overrides;
        data[0].permitted &= ~overrides;
        data[0].inheritable &= ~overrides;
        // Giving up capabilities needs no privilege, so this works for an ordinary user as well as
        // for root.
        return ::syscall(SYS_capset, &header, data) == 0;
    }

}

TEST_F(DataManagerTest, ASaveThatMayNotBeReadIsNeitherSetAsideNorWrittenOver)
{
    const std::string saved = "{\"playerInfo\":{\"money\":340}}";
    WriteFile(SavePath(), saved);
    std::filesystem::permissions(SavePath(), std::filesystem::perms::none);
    // The block runs in a child process, so the dropped capabilities, the world and the log stay
    // there and the exit code alone comes back: 0 for a refused save and a new game with both
    // figures, 1 for another outcome, 2 if the capabilities could not be dropped. The folder is
    // shared, so the parent can look at the files afterwards.
    EXPECT_EXIT(
        {
            if (!DropFileModeOverrides())
                std::_Exit(2);
            StateWorld& game = NewWorld();
            game.Start();
            Application::NotifyPause();
            const bool refused = Log::Contains("save ~ no permission to read " + SavePath().string())
                && Log::Contains("save ~ skipped: the save could not be read, so it is not written over");
            std::_Exit(refused && game.player->playerFurnitures.size() == 2u ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    // The owner gets the right to read back, as an ordinary user could not compare the text
    // without it.
    std::filesystem::permissions(SavePath(), std::filesystem::perms::owner_read);
    EXPECT_EQ(ReadFile(SavePath()), saved);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(entry.path().filename().string().starts_with("save.broken-")) << entry.path();
}

std::vector<std::filesystem::path> KeptFiles(const std::filesystem::path& folder, const std::string& prefix)
{
    std::vector<std::filesystem::path> kept;
    // Files come in whatever order the directory gives them, so the tests take the first entry
    // where they expect exactly one.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix))
            kept.push_back(entry.path());
    }
    return kept;
}

// Every value here was accepted as it stood and written back at the next
// pause: a negative balance, spent items, a level past the cap, a slot state
// no slot has, a grid entry a hundred thousand cells away, a chair at 1e30,
// the cat beyond the floats, a thousand items on the floor, a buff of 1e30 s.
TEST_F(DataManagerTest, LoadedValuesOutsideTheirRangeAreBroughtIntoItAndTheFileKeptOnce)
{
    std::string items;
    // A comma goes before each item but the first, which keeps the joined text a valid list of
    // 1000 entries.
    for (int index = 0; index < 1000; ++index)
        items += std::string(index ? "," : "") + R"({"itemType":1000,"index":-1,"position":{"x":4.5,"y":-0.5,"z":0}})";
    const std::string text
        = R"({"playerInfo":{"money":-1,"level":9999,"exp":-100,"OnBoard1":true},)"
          R"("inventoryItems":[{"itemType":2000,"inventoryCategory":2,"amount":-5},)"
          R"({"itemType":2001,"inventoryCategory":2,"amount":0},{"itemType":2002,"inventoryCategory":2,"amount":3}],)"
          R"("roomStates":[{"roomType":0,"isActivated":true,"setStates":[{"setNumber":1,"challengeFurnitureStates":)"
          R"([{"id":1,"state":99,"lastTrahsIndex":1},{"id":2,"state":2,"lastTrahsIndex":-4}]}]}],)"
          R"("placementTable":[{"Key":{"x":100000,"y":5,"z":0},"occupiedPositions":[{"x":100000,"y":5,"z":0}]},)"
          R"({"Key":{"x":1,"y":2,"z":0},"occupiedPositions":[{"x":1,"y":2,"z":0}]}],)"
          R"("playerDecos":[{"id":-1,"position":{"x":1e39,"y":0,"z":0},"itemType":6003},)"
          R"({"id":-2,"position":{"x":6,"y":0,"z":0},"itemType":6004},)"
          R"({"id":0,"position":{"x":1e30,"y":2,"z":0},"itemType":4000},)"
          R"({"id":3,"position":{"x":7,"y":2,"z":0},"itemType":4000},{"id":3,"position":{"x":8,"y":2,"z":0},"itemType":4000},)"
          R"({"id":-1,"position":{"x":6,"y":0,"z":0},"itemType":6003}],)"
          R"("droppedItems":[)"
        + items
        + R"(],"adInfo":{"duration":1e30,"isAdBuffOn":true,"adCount":-3},)"
          R"("stageInfo":{"currentRoomType":0,"setIndex":-1}})";
    WriteFile(SavePath(), text);
    StateWorld& game = NewWorld();
    // The fixture's house has no construction tiles; the real one spans its two rooms.
    for (int x = -4; x < 40; ++x) {
        for (int y = -8; y < 8; ++y)
            game.constructionTiles->SetTile({ x, y, 0 }, "floor");
    }
    game.Start();

    EXPECT_EQ(game.resource->money, 0);
    // The level is cut to the cap, 9999 to 8, and not reset to the first level.
    EXPECT_EQ(game.player->level, game.game->MAX_LEVEL);
    EXPECT_EQ(game.player->exp, 0);
    EXPECT_EQ(game.stage->currenSetIndex, 0);
    // A state that no slot has is not bent to the nearest one; the saved entry is dropped and the
    // slot stays as the scene has it.
    EXPECT_EQ(game.slots[0]->currentState, FurnitureState::Trash) << "the slot keeps the house's state";
    EXPECT_EQ(game.slots[1]->GetLastTrashIndex(), 0);
    EXPECT_EQ(game.holder->itemCount, game.cat->MaxItemCount);
    EXPECT_EQ(game.ads->currentAdCount, 0);
    EXPECT_LE(game.ads->remainedTime, game.ads->buffTime) << "at most one whole buff, in seconds";
    // The notes name the field, what it held and what became of it. The first figure gets two:
    // 1e39 does not fit a float and is read as the largest one, and that place is then found to be
    // outside the house, so the figure returns to x 5. The note on the duration is matched by its
    // beginning alone.
    const std::vector<std::string> named { "playerDecos[0].position.x was 1e+39, read as 3.4028234663852886e+38",
        "playerInfo.money was -1, now 0", "playerInfo.level was 9999, now 8", "playerInfo.exp was -100, now 0",
        "inventoryItems: item 2000 with amount -5 dropped", "inventoryItems: item 2001 with amount 0 dropped",
        "roomStates[0].setStates[0]: slot 1 with state 99 dropped",
        "roomStates[0].setStates[0].slot 2.lastTrahsIndex was -4, now 0",
        "placementTable: the entry of cell (100000, 5, 0) lies outside the house, dropped",
        "playerDecos: decoration -1 at (340282346638528859811704183484516925440.000000, 0.000000, 0.000000) lies "
        "outside the house, "
        "put back at (5.000000, 0.000000, 0.000000)",
        "playerDecos: decoration 0 at (1000000015047466219876688855040.000000, 2.000000, 0.000000) lies outside the "
        "house, put into "
        "the inventory",
        "playerDecos: decoration 3 has a repeated or impossible id, now 0",
        "playerDecos: decoration -1 repeats a figure, dropped",
        "droppedItems: 1000 items on the floor, more than the cat's 30; the first 30 kept", "adInfo.duration was",
        "adInfo.adCount was -3, now 0", "stageInfo.setIndex was -1, now 0" };
    for (const std::string& note : named)
        EXPECT_TRUE(Log::Contains("save ~ out of range: " + note)) << note;

    Application::NotifyPause();
    const SaveJson saved = SaveJson::parse(ReadFile(SavePath()));
    EXPECT_EQ(saved["playerInfo"]["money"], 0);
    EXPECT_EQ(saved["placementTable"].size(), 1u);
    EXPECT_EQ(saved["playerDecos"][0]["position"]["x"], 5.0);
    ASSERT_EQ(saved["playerDecos"].size(), 4u);
    // Of six decorations four remain. The chair far outside went to the inventory, the second
    // figure with id -1 was dropped, and of the two chairs with id 3 the later one got id 0.
    EXPECT_EQ(DecoIds(saved), std::vector<int>({ -1, -2, 3, 0 }));
    // The rows with amounts -5 and 0 are gone; item 2002 stays, and the chair taken from outside
    // the house follows it.
    ASSERT_EQ(saved["inventoryItems"].size(), 2u);
    EXPECT_EQ(saved["inventoryItems"][1],
        SaveJson({ { "placeable", true }, { "itemType", 4000 }, { "inventoryCategory", 1 }, { "amount", 1 } }));
    EXPECT_EQ(saved["droppedItems"].size(), 30u);
    const std::vector<std::filesystem::path> kept = KeptFiles(folder, "save.out-of-range-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), text);
    EXPECT_TRUE(Log::Contains("values brought into range; the file as it was is kept as " + kept[0].string()));

    // The log is cleared so that the second start is judged by itself: no new notes, and still one
    // kept file.
    Log::Clear();
    NewWorld().Start();
    EXPECT_FALSE(Log::Contains("save ~ out of range")) << "what was saved is in range";
    EXPECT_EQ(KeptFiles(folder, "save.out-of-range-").size(), 1u);
}

// Content that lacks a room, a set, a slot, a store row, a tutorial stage or
// an item used to make the next pause write the save without them; once the
// content was put right the progress was gone.
TEST_F(DataManagerTest, SavedProgressTheContentCannotPlaceIsCarriedIntoTheNextSave)
{
    // The entries are unknown to the content at different depths: a whole room, a set in a known
    // room, a slot in a known set, and rows in the flat lists. Each has to be put back at its own
    // level.
    const SaveJson room7 = SaveJson::parse(
        R"({"roomType":7,"setStates":[{"setNumber":1,"challengeFurnitureStates":[{"id":1,"state":4,"lastTrahsIndex":2}]}],)"
        R"("isActivated":true})");
    const SaveJson set9 = SaveJson::parse(R"({"setNumber":9,"challengeFurnitureStates":[]})");
    const SaveJson slot5 = SaveJson::parse(R"({"id":5,"state":3,"lastTrahsIndex":1})");
    const SaveJson styles7 = SaveJson::parse(R"({"roomType":7,"floor":2,"wall":1})");
    const SaveJson row = SaveJson::parse(R"({"itemType":9999,"isNew":false,"Opend":true})");
    const SaveJson stage = SaveJson::parse(R"({"type":77,"cleared":true})");
    const SaveJson item = SaveJson::parse(R"({"itemType":12345,"index":-1,"position":{"x":4.5,"y":-0.5,"z":0.0}})");
    // Starts from a complete save of defaults, so the lists replaced below are what sets the file
    // apart.
    SaveJson file = SaveJson::parse(SerializeSaveData(SaveData {}));
    SaveJson firstRoom = SaveJson::parse(
        R"({"roomType":0,"setStates":[{"setNumber":1,"challengeFurnitureStates":[{"id":1,"state":3,"lastTrahsIndex":0}]}],)"
        R"("isActivated":true})");
    firstRoom["setStates"][0]["challengeFurnitureStates"].push_back(slot5);
    firstRoom["setStates"].push_back(set9);
    file["roomStates"] = { firstRoom, room7 };
    file["houseWallAndFloorStates"] = { styles7 };
    file["itemStates"] = { row };
    file["OnBoardingStates"] = { stage };
    file["droppedItems"] = { item };
    WriteFile(SavePath(), file.dump());
    StateWorld& game = NewWorld();
    game.Start();
    EXPECT_EQ(game.slots[0]->currentState, FurnitureState::Broken) << "what the content has is restored";

    // Two saves in a row, because an entry carried along could be lost or doubled by the second
    // one.
    for (int pause = 0; pause < 2; ++pause) {
        Application::NotifyPause();
        Application::NotifyResume();
    }
    const SaveJson saved = SaveJson::parse(ReadFile(SavePath()));
    const auto holds = [](const SaveJson& list, const SaveJson& entry) {
        // The whole entry must match and occur exactly once, so both a lost and a repeated entry
        // fail.
        return std::count(list.begin(), list.end(), entry) == 1;
    };
    EXPECT_TRUE(holds(saved["roomStates"], room7));
    ASSERT_EQ(saved["roomStates"][0]["roomType"], 0);
    EXPECT_TRUE(holds(saved["roomStates"][0]["setStates"], set9));
    EXPECT_TRUE(holds(saved["roomStates"][0]["setStates"][0]["challengeFurnitureStates"], slot5));
    EXPECT_EQ(saved["roomStates"][0]["setStates"][0]["challengeFurnitureStates"][0]["state"], 3);
    EXPECT_TRUE(holds(saved["houseWallAndFloorStates"], styles7));
    EXPECT_TRUE(holds(saved["itemStates"], row));
    EXPECT_TRUE(holds(saved["OnBoardingStates"], stage));
    EXPECT_TRUE(holds(saved["droppedItems"], item));
    EXPECT_EQ(saved["itemStates"].size(), game.rows.size() + 1) << "the rows the store has are saved once";
}

// A SIGTERM during a long load was not acted on until the load had finished;
// now the load stops at its next step and the half-loaded game never writes.
TEST_F(DataManagerTest, AStopAskedForDuringTheLoadEndsItAndWritesNothing)
{
    SaveData record;
    record.playerInfo.money = 340;
    // The opened row and the coin on the floor are restored after the inventory, so their absence
    // later shows where the load stopped.
    record.itemStates = { { ItemType::Soil, true, true } };
    record.droppedItems = { { ItemType::Coin, 1, { 4.5f, -0.5f, -0.5f } } };
    const std::string text = SerializeSaveData(record);
    WriteFile(SavePath(), text);
    StateWorld& game = NewWorld();
    // The request is raised from inside the load, at the moment the inventory reports that it is
    // loaded, which makes the stopping point the same in each run.
    Subscription signal = game.inventory->OnInventoryLoaded.AddListener([] { TerminationRequest::Raise(); });
    game.Start();
    // The request is not tied to this world, so it is withdrawn before the checks, some of which
    // may end the test, and cannot stop a later load.
    TerminationRequest::Clear();

    EXPECT_TRUE(Log::Contains("save ~ load stopped: the game is asked to end; the save is left as it was"));
    EXPECT_FALSE(game.rows[1]->Opend) << "the steps after the signal did not run";
    EXPECT_EQ(game.holder->itemCount, 0);
    // A quit normally saves; after a stopped load it must leave the file byte for byte as it was.
    Application::NotifyQuit();
    EXPECT_EQ(ReadFile(SavePath()), text);
    EXPECT_TRUE(Log::Contains("save ~ skipped: the load was stopped"));
}

// A save killed before its rename left save.tmp behind for good.
TEST_F(DataManagerTest, ATemporaryLeftByAKilledSaveIsRemovedOrTakesTheMissingSavesPlace)
{
    SaveData saved;
    saved.playerInfo.money = 340;
    SaveData newer;
    newer.playerInfo.money = 77;
    const std::string temporary = FileStorage::TemporaryPathFor(SavePath().string());
    // Says whether a save stands beside the leftover, what the leftover holds, and then the money
    // after the load and whether a file was set aside.
    struct Case {
        const char* name;
        bool save;
        std::string leftover;
        int money;
        bool keptAside;
    };
    // An existing save wins even over a newer leftover, 340 and not 77. Without a save, a whole
    // leftover is loaded, giving 77. One cut after 40 characters cannot be parsed, so it is kept
    // aside as broken and a new game starts with 0.
    const std::vector<Case> cases {
        { "beside a save", true, SerializeSaveData(newer), 340, false },
        { "the only whole copy", false, SerializeSaveData(newer), 77, false },
        { "the only copy, torn", false, SerializeSaveData(newer).substr(0, 40), 0, true },
    };
    for (const Case& entry : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        if (entry.save)
            WriteFile(SavePath(), SerializeSaveData(saved));
        WriteFile(temporary, entry.leftover);
        StateWorld& game = NewWorld();
        game.Start();
        // In all three cases the temporary path must be free after the start, whether the leftover
        // was removed, taken over or set aside.
        EXPECT_FALSE(std::filesystem::exists(temporary)) << entry.name;
        EXPECT_EQ(game.resource->money, entry.money) << entry.name;
        EXPECT_EQ(KeptFiles(folder, "save.broken-").size(), entry.keptAside ? 1u : 0u) << entry.name;
        if (entry.keptAside) {
            EXPECT_EQ(ReadFile(KeptFiles(folder, "save.broken-")[0]), entry.leftover);
        }
    }
}

// A failed write said so only in the log; now the notice listens for it, and
// the next pause writes again.
TEST_F(DataManagerTest, AFailedSaveIsAnnouncedAndTheNextPauseTriesAgain)
{
    StateWorld& game = NewWorld();
    game.Start();
    int failures = 0;
    Subscription counting = game.data->onSaveFailed.AddListener([&failures] { ++failures; });
    const std::string temporary = FileStorage::TemporaryPathFor(SavePath().string());
    // A directory in the temporary file's place makes the write fail even for root, whom file
    // modes would not stop.
    std::filesystem::create_directory(temporary);
    Application::NotifyPause();
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    Application::NotifyResume();
    // With the obstacle gone the next pause can save, and the count of failures must stay at one.
    std::filesystem::remove(temporary);
    game.resource->UpdateMoney(25);
    Application::NotifyPause();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(SaveJson::parse(ReadFile(SavePath()))["playerInfo"]["money"], 25);
}

TEST_F(DataManagerTest, TheSavedGemNeverChanges)
{
    SaveData record;
    record.playerInfo.gem = 9;
    record.playerInfo.money = 40;
    WriteFile(SavePath(), SerializeSaveData(record));
    StateWorld& game = NewWorld();
    game.Start();
    EXPECT_EQ(game.resource->gem, 9);
    // Takes the 40 saved coins to 25, which shows that the pause did write the current state.
    game.resource->UpdateMoney(-15);
    // The gem in play is changed on purpose, so the 9 expected in the next save cannot have come
    // from this field.
    game.resource->gem = 0;
    Application::NotifyPause();
    const SaveJson json = SaveJson::parse(ReadFile(SavePath()));
    EXPECT_EQ(json["playerInfo"]["gem"], 9);
    EXPECT_EQ(json["playerInfo"]["money"], 25);
}

TEST_F(DataManagerTest, ALoadedOpenRoomIsUncoveredAndItsSlotsShowTheirStates)
{
    SaveData record;
    // A room is its type, its sets and whether it is open; a set is its number and its slots; a
    // slot is its id, state and last trash index. Both rooms are open here, unlike in a new game,
    // where the living room is locked.
    record.roomStates = {
        { RoomType::Room, { { 1, { { 1, FurnitureState::Broken, 2 } } } }, true },
        { RoomType::LivingRoom, { { 1, { { 1, FurnitureState::Trash, 0 } } } }, true },
    };
    record.houseWallAndFloorStates = { { RoomType::Room, FloorType::Basic_RoomFloor, WallType::Basic_Room_Wall } };
    record.itemStates = { { ItemType::Soil, true, true } };
    record.adInfo = { 90, true, 3, "" };
    WriteFile(SavePath(), SerializeSaveData(record));
    StateWorld& game = NewWorld();
    game.Start();

    EXPECT_TRUE(game.livingRoom->isActivated);
    EXPECT_FALSE(game.livingRoom->LockState->ActiveSelf());
    // A new game leaves eight tiles over the living room; loading it as open must remove them all.
    EXPECT_EQ(game.inactiveTiles->TileCount(), 0u);
    EXPECT_FALSE(game.slots[3]->lockCanvas->ActiveSelf());
    // A slot in the trash state shows the trash alarm, while the broken one shows the furniture's
    // alarm and hides its trash.
    EXPECT_TRUE(game.slots[3]->trashManager->alarm->ActiveSelf());
    EXPECT_TRUE(game.slots[0]->brokenFurniture->alarm->ActiveSelf());
    EXPECT_FALSE(game.slots[0]->trashManager->gameObject->ActiveSelf());
    EXPECT_EQ(game.slots[0]->GetLastTrashIndex(), 2);
    EXPECT_EQ(game.roomStyles->wallType, WallType::Basic_Room_Wall);
    EXPECT_EQ(game.roomStyles->floorType, FloorType::Basic_RoomFloor);
    EXPECT_TRUE(game.rows[1]->Opend);
    EXPECT_TRUE(game.rows[1]->newObject->ActiveSelf());
    EXPECT_FALSE(game.rows[1]->OffObject->ActiveSelf());
    EXPECT_TRUE(game.ads->IsBuff);
    EXPECT_EQ(game.ads->currentAdCount, 3);
    game.Step(30);
    // Of the 90 saved seconds 30 have passed, which leaves 60; the tolerance allows for time that
    // moves in steps.
    EXPECT_NEAR(game.ads->currentTime, 60, 0.1) << "the buff resumes with its saved seconds";
}

} // namespace
