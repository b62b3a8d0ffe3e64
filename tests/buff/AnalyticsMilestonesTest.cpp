#include "app/assembly/HeadlessGame.h"

#include "house/Room.h"
#include "house/StageManager.h"
#include "onboarding/EndingPage.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/Player.h"
#include "player/PlayerResource.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

// The game as a player launches it: what analytics.log in the data folder
// holds, event by event, and what the game's log shows of the tokens.
class AnalyticsMilestonesTest : public HeadlessGame {
protected:
    std::vector<std::string> SentMilestones() const
    {
        std::vector<std::string> names;
        std::ifstream file(dataDir / "analytics.log");
        std::string line;
        while (std::getline(file, line))
            names.push_back(nlohmann::json::parse(line).at("name"));
        return names;
    }

    // A piece of trash of the first slot, paid for with coins given first.
    void CleanFirstTrash()
    {
        Player::Instance->playerResource->UpdateMoney(100);
        Ok(R"({"cmd":"tap","name":"House/Room/Slot_나무 의자/Trash/CleanButton"})");
        Ok(R"({"cmd":"step","seconds":0.5})");
        Ok(R"({"cmd":"tap","key":"CLEAN_TRASH_BUTTON_IN_UI"})");
        Ok(R"({"cmd":"step","seconds":6})");
    }
};

TEST_F(AnalyticsMilestonesTest, TheRunEventGoesOncePerLaunchAndTheFirstCleaningOnceEver)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    EXPECT_EQ(SentMilestones(), (std::vector<std::string> { "TrackRunEvent" }));

    CleanFirstTrash();
    // The second piece of trash of the same slot is no first cleaning.
    CleanFirstTrash();
    EXPECT_EQ(SentMilestones(), (std::vector<std::string> { "TrackRunEvent", "TrackCompleteTutorial1" }));
    Ok(R"({"cmd":"quit"})");

    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    EXPECT_EQ(SentMilestones(),
        (std::vector<std::string> { "TrackRunEvent", "TrackCompleteTutorial1", "TrackRunEvent" }));
}

TEST_F(AnalyticsMilestonesTest, TheFirstRoomFinishedIsSentWhenALevelUpFindsNoFurtherSetThere)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    StageManager* stage = StageManager::Instance;
    ASSERT_NE(stage, nullptr);
    // With sets left nothing is sent; past the last one of the first room it is.
    stage->ActivateNextSet();
    stage->currenSetIndex = static_cast<int32_t>(stage->rooms.front()->setContainer.size());
    stage->ActivateNextSet();
    // The living room is the last room: finishing it is the ending's to report.
    stage->currentRoomType = RoomType::LivingRoom;
    stage->currenSetIndex = 99;
    stage->ActivateNextSet();
    EXPECT_EQ(SentMilestones(), (std::vector<std::string> { "TrackRunEvent", "TrackRepairAllFurnitureInRoom" }));
}

TEST_F(AnalyticsMilestonesTest, ShowingTheEndingSendsTheEnd)
{
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    auto endings = host->CurrentScene()->Root().GetComponentsInChildren<EndingPage>(true);
    ASSERT_EQ(endings.size(), 1u);
    endings.front()->ShowEndingPage();
    Ok(R"({"cmd":"step","seconds":1})");
    EXPECT_EQ(SentMilestones(), (std::vector<std::string> { "TrackRunEvent", "TrackEnd" }));
}

TEST_F(AnalyticsMilestonesTest, TheLogShowsTokensOnlyShortened)
{
    Log::Clear();
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    CleanFirstTrash();
    const std::vector<std::string> secrets { "nyangjip2026", "run001", "tut001",
        "nyangjip-local-pub-00000000/0000000001" };
    bool eventLogged = false;
    for (const std::string& line : Log::Lines()) {
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        eventLogged = eventLogged || line == "Event tracked successfully!";
    }
    EXPECT_TRUE(eventLogged);
    EXPECT_TRUE(Log::Contains("EventToken: tu*** (6)"));
    EXPECT_TRUE(Log::Contains("Loading the rewarded ad."));
    EXPECT_TRUE(Log::Contains("Rewarded ad loaded with response : "));
}

TEST_F(AnalyticsMilestonesTest, HidingTheGameFreezesTheGameClockUntilItShowsAgain)
{
    Launch();
    double before = Ok(R"({"cmd":"step","seconds":1})")["time"];
    Ok(R"({"cmd":"service","hide":true})");
    double hidden = Ok(R"({"cmd":"step","seconds":2})")["time"];
    EXPECT_DOUBLE_EQ(hidden, before);
    Ok(R"({"cmd":"service","hide":false})");
    double shown = Ok(R"({"cmd":"step","seconds":2})")["time"];
    EXPECT_NEAR(shown - before, 2.0, 1e-3);
}

} // namespace
