#include "app/Driver.h"
#include "app/GameHost.h"
#include "app/assembly/GameSceneAssembly.h"
#include "platform/Log.h"
#include "platform/storage/FileStorage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The game scene in a headless host over a fresh data folder.
class GameSceneTest : public testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        dataDir = fs::temp_directory_path() / ("nyangjip-game-" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
    }

    void TearDown() override
    {
        driver.reset();
        host.reset();
        fs::remove_all(dataDir);
    }

    void Launch()
    {
        driver.reset();
        host.reset();
        AppOptions options;
        options.drive = true;
        options.headless = true;
        options.width = 1169;
        options.height = 540;
        options.dataDir = dataDir.string();
        host = std::make_unique<GameHost>(options);
        std::string error;
        ASSERT_TRUE(host->Open(error)) << error;
        host->RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::Build);
        ASSERT_TRUE(host->LoadScene(GameSceneAssembly::Name));
        driver = std::make_unique<Driver>(*host);
    }

    nlohmann::json Ok(const std::string& line)
    {
        nlohmann::json answer = nlohmann::json::parse(driver->Answer(line));
        EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        return answer;
    }

    nlohmann::json SavedFile() const
    {
        auto text = FileStorage::ReadAllText((dataDir / "save").string());
        EXPECT_TRUE(text.has_value());
        return nlohmann::json::parse(text.value_or("{}"));
    }

    fs::path dataDir;
    std::unique_ptr<GameHost> host;
    std::unique_ptr<Driver> driver;
};

TEST_F(GameSceneTest, ANewGamePausedWritesItsFullStateAndARelaunchLoadsIt)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    EXPECT_TRUE(Log::Contains("save ~ No data"));
    Ok(R"({"cmd":"pause"})");
    nlohmann::json save = SavedFile();
    ASSERT_EQ(save["playerDecos"].size(), 2u);
    EXPECT_EQ(save["playerDecos"][0]["id"], -1);
    EXPECT_EQ(save["playerDecos"][1]["id"], -2);
    ASSERT_EQ(save["wokrBenchStates"].size(), 1u);
    EXPECT_TRUE(save["wokrBenchStates"][0]["activated"]);
    ASSERT_EQ(save["roomStates"].size(), 2u);
    EXPECT_EQ(save["roomStates"][0]["setStates"].size(), 4u);
    EXPECT_FALSE(save["placementTable"].empty());

    Log::Clear();
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    EXPECT_TRUE(Log::Contains("save ~ Yes Data"));
    nlohmann::json state = Ok(R"({"cmd":"state"})");
    EXPECT_EQ(state["save"]["placementTable"], save["placementTable"]);
    EXPECT_EQ(state["save"]["wokrBenchStates"], save["wokrBenchStates"]);
}

}
