#pragma once

#include "TempFolder.h"
#include "app/Driver.h"
#include "app/GameHost.h"
#include "app/assembly/GameSceneAssembly.h"
#include "content/ContentEnums.h"
#include "platform/Log.h"
#include "platform/storage/FileStorage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

// The game scene in a headless host over a data folder of its own, talked to
// through the automation driver. Launch again to start the game anew on the
// same folder, as a player reopening the app.
class HeadlessGame : public testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }

    void TearDown() override
    {
        driver.reset();
        host.reset();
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
        host->RegisterScene(GameSceneAssembly::Name,
            tutorial == Tutorial::Played ? GameSceneAssembly::Build : GameSceneAssembly::BuildPassingTutorial);
        ASSERT_TRUE(host->LoadScene(GameSceneAssembly::Name));
        driver = std::make_unique<Driver>(*host);
    }

    nlohmann::json Ok(const std::string& line)
    {
        nlohmann::json answer = nlohmann::json::parse(driver->Answer(line));
        EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        return answer;
    }

    void Step(double seconds) { Ok(nlohmann::json { { "cmd", "step" }, { "seconds", seconds } }.dump()); }

    // A tap on the object of that name in the ui listing, and half a second after it.
    void TapName(const std::string& name)
    {
        Ok(nlohmann::json { { "cmd", "tap" }, { "name", name } }.dump());
        Step(0.5);
    }

    // The entry of the ui listing with that name, or null.
    nlohmann::json Listed(const std::string& name)
    {
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            if (object["name"] == name)
                return object;
        }
        return nullptr;
    }

    std::string SavePath() const { return (dataDir / "save").string(); }

    nlohmann::ordered_json Saved() const
    {
        auto text = FileStorage::ReadAllText(SavePath());
        EXPECT_TRUE(text.has_value());
        return nlohmann::ordered_json::parse(text.value_or("{}"));
    }

    // A new game relaunched as a player with coins and ingredients to spare:
    // 5000 coins and 20 each of wood, boards and sticks.
    void LaunchWithCoinsAndIngredients()
    {
        Launch();
        Ok(R"({"cmd":"step","seconds":0.5})");
        Ok(R"({"cmd":"pause"})");
        nlohmann::ordered_json save = Saved();
        save["playerInfo"]["money"] = 5000;
        save["inventoryItems"] = nlohmann::ordered_json::array();
        for (ItemType item : { ItemType::Wood, ItemType::Board, ItemType::Stick }) {
            save["inventoryItems"].push_back({ { "placeable", false }, { "itemType", static_cast<int>(item) },
                { "inventoryCategory", static_cast<int>(InventoryCategory::Ingredient) }, { "amount", 20 } });
        }
        ASSERT_TRUE(FileStorage::WriteAllText(SavePath(), save.dump()));
        Launch();
        Ok(R"({"cmd":"step","seconds":1})");
    }

    // Tests of the house play it as a player past the tutorial; the tutorial's
    // own tests play it as the content has it.
    enum class Tutorial { Passed, Played };
    Tutorial tutorial = Tutorial::Passed;

    TempFolder data { "game" };
    const std::filesystem::path& dataDir = data.Path();
    std::unique_ptr<GameHost> host;
    std::unique_ptr<Driver> driver;
};
