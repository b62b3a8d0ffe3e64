/*
 * Runs a whole game headlessly and checks the debug tools from the outside. A test first calls
 * LaunchWithDebug, which swaps the host and driver for a pair with the debug option on or off,
 * then taps buttons by object name. Results are read back from the ui listing, the save part of
 * the state command, the save file on disk or static members of the game's classes.
 */
#include "app/assembly/HeadlessGame.h"

#include "debug/DebugManager.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/Player.h"

#include <filesystem>

namespace {

// The debug tools through the driver: built only for a game started with
// --debug, and each reached by taps.
class DebugToolsTest : public HeadlessGame {
protected:
    void TearDown() override
    {
        HeadlessGame::TearDown();
        // Free mode lasts for the program; the next test's game starts without it.
        DebugManager::free = false;
    }

    // Returns void because the ASSERT macros used inside need that.
    void LaunchWithDebug(bool debug)
    {
        // The driver is built over *host, so it goes before the host it refers to.
        driver.reset();
        host.reset();
        AppOptions options;
        options.drive = true;
        options.headless = true;
        options.debug = debug;
        options.width = 1169;
        options.height = 540;
        options.dataDir = dataDir.string();
        host = std::make_unique<GameHost>(options);
        std::string error;
        ASSERT_TRUE(host->Open(error)) << error;
        host->RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::BuildPassingTutorial);
        ASSERT_TRUE(host->LoadScene(GameSceneAssembly::Name));
        driver = std::make_unique<Driver>(*host);
        // Gives the new scene a second of game time before the first listing or tap.
        Ok(R"({"cmd":"step","seconds":1})");
    }

    bool Listed(const std::string& name)
    {
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            if (object["name"] == name)
                return true;
        }
        return false;
    }

    void Tap(const std::string& name)
    {
        // Building the command as JSON keeps a name with quotes in it valid.
        Ok(nlohmann::json { { "cmd", "tap" }, { "name", name } }.dump());
        Ok(R"({"cmd":"step","seconds":0.5})");
    }

    nlohmann::json Save() { return Ok(R"({"cmd":"state"})")["save"]; }
};

TEST_F(DebugToolsTest, WithoutDebugNoToolIsBuiltAndFreeModeStaysOff)
{
    LaunchWithDebug(false);
    EXPECT_EQ(DebugManager::Instance, nullptr);
    EXPECT_FALSE(Listed("DebugButton"));
    EXPECT_EQ(host->CurrentScene()->Root().GetComponentsInChildren<DebugManager>(true).size(), 0u);
    EXPECT_FALSE(DebugManager::free);
}

TEST_F(DebugToolsTest, WithDebugEachButtonDoesItsJobByTaps)
{
    LaunchWithDebug(true);
    ASSERT_NE(DebugManager::Instance, nullptr);
    ASSERT_TRUE(Listed("DebugButton"));
    Tap("DebugButton");
    ASSERT_TRUE(Listed("MoneyGetButton"));
    // The starting money is read, not assumed, so only the gain of 10000 is checked below.
    const int money = Save()["playerInfo"]["money"];

    Tap("MoneyGetButton");
    Tap("InventoryAddButton");
    Tap("InventoryRemoveButton");
    Tap("ExpGetButton");
    nlohmann::json save = Save();
    EXPECT_EQ(save["playerInfo"]["money"], money + 10000);
    ASSERT_EQ(save["inventoryItems"].size(), 1u);
    // The net result of one add tap and one remove tap on the same entry.
    EXPECT_EQ(save["inventoryItems"][0]["amount"], 9);
    EXPECT_EQ(save["playerInfo"]["exp"], 10);

    Tap("DrillButton");
    EXPECT_EQ(Player::Instance->electricDrillUse, true);
    // The button has to stay listed after switching the drill on, or the second tap could not
    // switch it off.
    EXPECT_TRUE(Listed("DrillButton"));
    Tap("DrillButton");
    EXPECT_EQ(Player::Instance->electricDrillUse, false);

    EXPECT_FALSE(DebugManager::free);
    Tap("FixCheatButton");
    EXPECT_TRUE(DebugManager::free);
}

TEST_F(DebugToolsTest, DeletingTheSaveLastsOnlyUntilTheNextPause)
{
    LaunchWithDebug(true);
    // Pausing writes the save, so there is a file to delete; the game is resumed before the taps.
    Ok(R"({"cmd":"pause"})");
    Ok(R"({"cmd":"resume"})");
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    Tap("DebugButton");
    Tap("DelteSaveFileButton");
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
    Ok(R"({"cmd":"pause"})");
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

} // namespace
