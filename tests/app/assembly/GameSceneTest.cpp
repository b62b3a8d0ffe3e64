#include "HeadlessGame.h"

namespace {

using GameSceneTest = HeadlessGame;

TEST_F(GameSceneTest, ANewGamePausedWritesItsFullStateAndARelaunchLoadsIt)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    EXPECT_TRUE(Log::Contains("save ~ No data"));
    Ok(R"({"cmd":"pause"})");
    nlohmann::json save = Saved();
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
