/*
 * Runs the whole game scene without a window and checks effects that cross from one part of it to
 * another: saving and loading, item pickup to quest, level to workbench, and popup to house. Two
 * of the three tests first play briefly, pause so that a save is written, edit that JSON and
 * launch again on the same folder to begin from the state they need. Results are then read from
 * the driver's state and ui answers, from the log or from the saved file.
 */
#include "HeadlessGame.h"

#include "content/ContentEnums.h"
#include "content/records/FurnitureState.h"
#include "player/Player.h"

#include <algorithm>

namespace {

using GameSceneTest = HeadlessGame;

TEST_F(GameSceneTest, ANewGamePausedWritesItsFullStateAndARelaunchLoadsIt)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    EXPECT_TRUE(Log::Contains("save ~ No data"));
    Ok(R"({"cmd":"pause"})");
    // The pause has to come first, because it writes the file read here. The ordered JSON becomes
    // a plain one, the type that the driver's answers have in the comparisons below.
    nlohmann::json save = Saved();
    ASSERT_EQ(save["playerDecos"].size(), 2u);
    EXPECT_EQ(save["playerDecos"][0]["id"], -1);
    EXPECT_EQ(save["playerDecos"][1]["id"], -2);
    ASSERT_EQ(save["wokrBenchStates"].size(), 1u);
    EXPECT_TRUE(save["wokrBenchStates"][0]["activated"]);
    ASSERT_EQ(save["roomStates"].size(), 2u);
    EXPECT_EQ(save["roomStates"][0]["setStates"].size(), 4u);
    EXPECT_FALSE(save["placementTable"].empty());

    // Drops the first launch's lines, so what is found next was logged by the second one.
    Log::Clear();
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    EXPECT_TRUE(Log::Contains("save ~ Yes Data"));
    nlohmann::json state = Ok(R"({"cmd":"state"})");
    EXPECT_EQ(state["save"]["placementTable"], save["placementTable"]);
    EXPECT_EQ(state["save"]["wokrBenchStates"], save["wokrBenchStates"]);
}

// The player's own parts call the craft and quest trackers above them only
// through what the scene's assembly links: a tapped item must still count for
// the first room's obtain quest, and level rewards must still reach the benches.
TEST_F(GameSceneTest, ACollectedItemCountsForItsQuestAndLevelRewardsReachTheWorkbenches)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":0.5})");
    Ok(R"({"cmd":"pause"})");
    nlohmann::ordered_json save = Saved();
    // Replaces whatever lay on the floor, so the save holds a single dropped item, one wood at a
    // known position.
    save["droppedItems"] = nlohmann::ordered_json::array();
    save["droppedItems"].push_back({ { "itemType", static_cast<int>(ItemType::Wood) }, { "index", -1 },
        { "position", { { "x", 5.0 }, { "y", -1.5 }, { "z", 0.0 } } } });
    ASSERT_TRUE(FileStorage::WriteAllText(SavePath(), save.dump()));
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");

    Ok(R"({"cmd":"tap","name":"House/CatItems/CatItemHolder item"})");
    Ok(R"({"cmd":"step","seconds":1})");
    nlohmann::json state = Ok(R"({"cmd":"state"})")["save"];
    // A reference into state, so it has to be read before state is assigned again further down.
    const nlohmann::json& obtainWood = state["questSetState"]["subQuests"][2];
    // The position in the list is only an assumption; the id confirms that entry 2 is the intended
    // quest.
    ASSERT_EQ(obtainWood["idInSet"], 8);
    EXPECT_EQ(obtainWood["currentAmount"], 1);
    EXPECT_TRUE(obtainWood["IsCompleted"]);

    // Level 2 teaches the paper recipe, level 3 opens the soil workbench.
    ASSERT_NE(Player::Instance, nullptr);
    Player::Instance->UpdateExp(120);
    Player::Instance->UpdateExp(200);
    state = Ok(R"({"cmd":"state"})")["save"];
    ASSERT_EQ(state["wokrBenchStates"].size(), 2u);
    const nlohmann::json& woodRecipes = state["wokrBenchStates"][0]["recipeContainer"];
    EXPECT_NE(std::find(woodRecipes.begin(), woodRecipes.end(), static_cast<int>(ItemType::Paper)), woodRecipes.end());
    EXPECT_EQ(state["wokrBenchStates"][1]["craftType"], static_cast<int>(CraftTableType::Soil_WorkBench));
}

// The level-up popup reaches the house's stage only through what its builder
// is given: opening it readies the next set, accepting it shows that set.
TEST_F(GameSceneTest, ALevelUpReadiesTheNextFurnitureSetAndAcceptingRevealsIt)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":0.5})");
    Ok(R"({"cmd":"pause"})");
    nlohmann::ordered_json save = Saved();
    // Puts the house at its second set (index 1), with the first one finished and every slot of
    // the second locked.
    save["stageInfo"]["setIndex"] = 1;
    nlohmann::ordered_json& sets = save["roomStates"][0]["setStates"];
    for (auto& slot : sets[0]["challengeFurnitureStates"])
        slot["state"] = static_cast<int>(FurnitureState::End);
    for (auto& slot : sets[1]["challengeFurnitureStates"])
        slot["state"] = static_cast<int>(FurnitureState::Locked);
    ASSERT_TRUE(FileStorage::WriteAllText(SavePath(), save.dump()));
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    // Asks for a fresh listing on each call and counts exact name matches, so the same name can be
    // compared before and after a step.
    auto visible = [this](const std::string& name) {
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        int count = 0;
        for (const auto& object : listing["objects"])
            count += object["name"] == name ? 1 : 0;
        return count;
    };
    ASSERT_EQ(visible("LockButton"), 3);

    ASSERT_NE(Player::Instance, nullptr);
    Player::Instance->UpdateExp(120);
    Ok(R"({"cmd":"step","seconds":1})");
    nlohmann::json state = Ok(R"({"cmd":"state"})");
    EXPECT_EQ(state["popups"], nlohmann::json::array({ "LevelUpPopup" }));
    // The saved state has already moved from Locked to Trash here, while the screen still shows
    // the three locks.
    for (const auto& slot : state["save"]["roomStates"][0]["setStates"][1]["challengeFurnitureStates"])
        EXPECT_EQ(slot["state"], static_cast<int>(FurnitureState::Trash));
    EXPECT_EQ(visible("LockButton"), 3) << "the set shows only once the popup is accepted";

    Ok(R"({"cmd":"tap","name":"Canvas/Screens/Popups/LevelUpPopup/Panel/Accept"})");
    // Three seconds give the reveal time to finish before the three locks are expected to have
    // become three clean buttons.
    Ok(R"({"cmd":"step","seconds":3})");
    EXPECT_EQ(visible("LockButton"), 0);
    EXPECT_EQ(visible("CleanButton"), 3);
}

}
