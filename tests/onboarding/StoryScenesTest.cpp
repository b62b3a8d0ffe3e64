/*
 * Plays the story parts of the whole game through driver commands: the title, the prologue, the
 * opening dialogue and the ending. Each test launches a host, steps game time and taps objects by
 * name, then reads the pages in the current scene to see what changed. The save folder decides
 * whether the player counts as new, so tests that launch more than once clear it before each
 * launch.
 */
#include "app/assembly/HeadlessGame.h"

#include "app/title/TitleScene.h"
#include "onboarding/DialoguePlayer.h"
#include "onboarding/EndingPage.h"
#include "onboarding/EndingReport.h"
#include "onboarding/OnBoardManager.h"
#include "onboarding/ProloguePage.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/anim/TextMarkers.h"
#include "platform/anim/Typewriter.h"
#include "platform/ui/Text.h"
#include "player/Player.h"
#include "state/GameManager.h"

#include <string>

namespace {

// The real game headless, started at the title or straight in the house,
// with the tutorial played rather than passed where a test asks for it.
class StoryScenes : public HeadlessGame {
protected:
    // Does by hand what Launch does for the house, but loads the title. A failed assertion in here
    // ends only this helper, and the calling test goes on.
    void LaunchAtTitle()
    {
        // The driver is built on the host, so it is dropped before the host is.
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
        host->RegisterScene(TitleScene::Name, TitleScene::Build);
        // The title loads the house by name later, so both scenes have to be registered up front.
        host->RegisterScene(GameSceneAssembly::Name, GameSceneAssembly::Build);
        ASSERT_TRUE(host->LoadScene(TitleScene::Name));
        driver = std::make_unique<Driver>(*host);
    }

    // Before the first frame, when the save cycle decides what a new player sees.
    void LaunchWithTheTutorial()
    {
        Launch();
        ASSERT_NE(GameManager::Instance, nullptr);
        GameManager::Instance->DebugOnBoardPass = false;
    }

    // Searches the scene that is current now, hidden objects included. Look a page up again after
    // each launch, since a new host builds a new scene.
    template <typename T>
    T* Find() const
    {
        return host->CurrentScene()->Root().GetComponentInChildren<T>(true);
    }

    // Matches the exact name in the driver's listing. Hidden objects do not appear there, so tests
    // use this to ask whether something is on screen.
    bool Listed(const std::string& name)
    {
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            if (object["name"] == name)
                return true;
        }
        return false;
    }

    // The name goes into the JSON as it stands, so it must not hold quotes or backslashes.
    void Tap(const std::string& name) { Ok(R"({"cmd":"tap","name":")" + name + R"("})"); }
    void Step(double seconds) { Ok(R"({"cmd":"step","seconds":)" + std::to_string(seconds) + "}"); }
    std::string SceneName() { return Ok(R"({"cmd":"state"})")["scene"]; }
};

// The steps of 0.9 and 0.1 seconds after the tap bracket the load: the title is still there after
// the first, and the house has replaced it after the second.
TEST_F(StoryScenes, TheTitlesStartButtonShowsTheLoadingPawAndLoadsTheHouseASecondOfGameTimeLater)
{
    LaunchAtTitle();
    Step(0.5);
    ASSERT_TRUE(Listed("StartButton"));
    EXPECT_FALSE(Listed("LoadingText"));

    Tap("StartButton");
    EXPECT_TRUE(Listed("LoadingText"));
    Step(0.9);
    EXPECT_EQ(SceneName(), "Title");
    Step(0.1);
    EXPECT_EQ(SceneName(), "Game");
    EXPECT_TRUE(Log::Contains("save ~ No data"));
}

// Tapping while the text types shows it whole and only the next tap goes on;
// a text left to type to its end goes on at the first tap.
TEST_F(StoryScenes, APlayerWhoCleanedNothingSeesThePrologueWhichLeadsIntoTheDialogue)
{
    struct Case {
        const char* name;
        bool tapWhileTyping;
    };
    for (const Case& path : { Case { "tapped while typing", true }, Case { "left to type", false } }) {
        SCOPED_TRACE(path.name);
        // Each pass must start as a new player, and a save left from the pass before would prevent
        // that.
        std::filesystem::remove_all(dataDir / "save");
        LaunchWithTheTutorial();
        auto* prologue = Find<ProloguePage>();
        auto* dialogue = Find<DialoguePlayer>();
        ASSERT_NE(prologue, nullptr);
        // The raw text holds markers in double brackets. Parsing removes them, so this is the text
        // as the player finally sees it.
        const std::string whole = MarkedText::Parse(prologue->prologueText).text;

        Step(1);
        EXPECT_TRUE(prologue->prologuePage->ActiveSelf());
        EXPECT_FALSE(Listed("PrologueButton")) << "hidden during the opening animation";
        Step(prologue->duration);
        ASSERT_TRUE(Listed("PrologueButton"));
        // A reference to the live text, so each later check reads what is shown at that moment.
        const Text& text = *prologue->typewriter->text;
        EXPECT_FALSE(text.text.empty());
        // Shorter than the whole but not empty proves that typing is under way, which the first
        // path needs for its tap.
        EXPECT_LT(text.text.size(), whole.size());
        EXPECT_EQ(text.text.find("[["), std::string::npos);

        if (path.tapWhileTyping) {
            Tap("PrologueButton");
            EXPECT_EQ(text.text, whole);
            EXPECT_TRUE(prologue->prologuePage->ActiveSelf()) << "the tap that shows the text stays on the page";
        } else {
            Step(30);
            ASSERT_EQ(text.text, whole);
        }
        Tap("PrologueButton");
        EXPECT_FALSE(prologue->prologuePage->ActiveSelf());
        EXPECT_TRUE(dialogue->DialogueGroup->ActiveSelf());
        EXPECT_TRUE(Listed("DialogueNext"));
    }
}

TEST_F(StoryScenes, TheDialoguesLastLineShowsTheHudSetsThePrologueFlagAndBeginsTheTapStep)
{
    LaunchWithTheTutorial();
    auto* prologue = Find<ProloguePage>();
    Step(0.1);
    // Goes straight to the dialogue, without waiting for the prologue's text.
    prologue->LoadFirstStage();
    auto* dialogue = Find<DialoguePlayer>();
    // Set to another step first, so that finding CLICK at the end proves the dialogue set it.
    OnBoardManager::Instance->currentOnBoard = OnBoardType::QUEST;
    ASSERT_FALSE(dialogue->UIGroup->ActiveSelf());

    // The line on screen is counted apart from scriptDatas, hence the one added. The count is
    // taken before the first tap.
    const size_t lines = dialogue->scriptDatas.size() + 1;
    for (size_t line = 0; line < lines; ++line) {
        ASSERT_TRUE(dialogue->DialogueGroup->ActiveSelf()) << "line " << line;
        Tap("DialogueNext");
        Tap("DialogueNext");
    }
    EXPECT_FALSE(dialogue->DialogueGroup->ActiveSelf());
    EXPECT_TRUE(dialogue->UIGroup->ActiveSelf());
    EXPECT_TRUE(Player::Instance->Prologue);
    EXPECT_EQ(OnBoardManager::Instance->currentOnBoard, OnBoardType::CLICK);
}

struct CountedEnding : EndingReport {
    int sent = 0;
    void TrackEnd() override { ++sent; }
};

// Only the level-up to the last level ends the game; its page types the
// ending, a tap shows it whole, and its button closes it on a game that goes on.
TEST_F(StoryScenes, AcceptingTheLevelUpToLevelEightShowsTheEndingPage)
{
    // Level 6 to 7 is the counterexample, with no ending expected; level 7 to 8 must show it.
    for (int level : { 6, 7 }) {
        SCOPED_TRACE(level);
        std::filesystem::remove_all(dataDir / "save");
        Launch();
        CountedEnding report;
        auto* ending = Find<EndingPage>();
        // Each launch builds a new page, so the counter has to be attached again in each pass.
        ending->analytics = &report;
        Step(0.5);
        Player::Instance->level = level;
        // However large the amount, it is expected to raise the level by exactly one, as the
        // assertion below checks.
        Player::Instance->UpdateExp(100000);
        Step(0.5);
        ASSERT_EQ(Player::Instance->level, level + 1);
        EXPECT_FALSE(ending->endingPage->ActiveSelf()) << "not before the level-up is accepted";

        Tap("Accept");
        const bool last = level + 1 == 8;
        EXPECT_EQ(ending->endingPage->ActiveSelf(), last);
        EXPECT_EQ(GameManager::Instance->allCleared, last);
        EXPECT_EQ(report.sent, last ? 1 : 0);
        // Without an ending page there is nothing to skip or close.
        if (!last)
            continue;

        EXPECT_FALSE(Listed("EndingClose")) << "the close button waits for the text";
        // Skipping completes the text, and the short step gives the close button time to appear.
        Tap("EndingSkip");
        Step(0.1);
        EXPECT_EQ(ending->typewriter->text->text, ending->endingText);
        ASSERT_TRUE(Listed("EndingClose"));
        Tap("EndingClose");
        EXPECT_FALSE(ending->endingPage->ActiveSelf());
        // Still one report, so closing the page does not send a second.
        EXPECT_EQ(report.sent, 1);
    }
}

} // namespace
