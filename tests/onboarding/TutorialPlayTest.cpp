#include "app/assembly/HeadlessGame.h"

#include "cat/ItemGauge.h"
#include "house/CloseFixPopup.h"
#include "onboarding/CatOnboardDialogue.h"
#include "onboarding/OnBoardManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/Player.h"
#include "player/PlayerResource.h"

#include <string>
#include <vector>

namespace {

// A new player in the shipped game, led through the tutorial by taps alone
// on what the driver lists.
class TutorialPlayTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        tutorial = Tutorial::Played;
        Launch();
        Ok(R"({"cmd":"step","seconds":0.5})");
    }

    // The prologue and the story dialogue, tapped through; the dialogue's end
    // hands over to the tutorial.
    void PlayTheStory()
    {
        for (int wait = 0; wait < 40 && !Shown("PrologueButton"); ++wait)
            Ok(R"({"cmd":"step","seconds":0.5})");
        ASSERT_TRUE(Shown("PrologueButton")) << "a player who cleaned nothing sees the prologue";
        Tap("name", "PrologueButton", 0.5f);
        Tap("name", "PrologueButton", 0.5f);
        for (int tap = 0; tap < 80 && Shown("DialogueNext"); ++tap)
            Tap("name", "DialogueNext", 0.3f);
        ASSERT_FALSE(Shown("DialogueNext")) << "the dialogue ends";
    }

    nlohmann::json Listing() { return Ok(R"({"cmd":"ui"})")["objects"]; }

    // The first listed object whose path ends with tail, or null.
    nlohmann::json Listed(const std::string& tail)
    {
        for (const auto& object : Listing()) {
            const std::string path = object["path"];
            if (path.size() >= tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
                return object;
        }
        return nullptr;
    }

    nlohmann::json ListedKey(const std::string& key)
    {
        for (const auto& object : Listing()) {
            if (object.value("key", "") == key)
                return object;
        }
        return nullptr;
    }

    bool Shown(const std::string& tail) { return !Listed(tail).is_null(); }

    void Tap(const std::string& how, const std::string& what, float thenSeconds)
    {
        Ok(nlohmann::json { { "cmd", "tap" }, { how, what } }.dump());
        Ok(nlohmann::json { { "cmd", "step" }, { "seconds", thenSeconds } }.dump());
    }

    std::string SpokenLine()
    {
        const nlohmann::json line = Listed("CatOnboardDialogue/Box/Script");
        return line.is_null() ? "" : line.value("text", "");
    }

    // Reads the cat's line and taps it away; the focus follows 0.8 s later.
    void ReadLine(const std::string& fragment)
    {
        EXPECT_NE(SpokenLine().find(fragment), std::string::npos) << SpokenLine();
        Tap("name", "CatOnboardDialogue", 1);
    }

    // The hole of the focus lies over the button registered under key, and a
    // tap in it presses that button.
    void PressFocused(const std::string& key, float thenSeconds = 1)
    {
        const nlohmann::json hole = Listed("Focus/FocusButton");
        const nlohmann::json target = ListedKey(key);
        ASSERT_FALSE(hole.is_null()) << "no focus while " << key << " is due";
        ASSERT_FALSE(target.is_null()) << key << " is not shown";
        const float holeX = hole["rect"][0].get<float>() + hole["rect"][2].get<float>() / 2;
        const float holeY = hole["rect"][1].get<float>() + hole["rect"][3].get<float>() / 2;
        const auto& rect = target["rect"];
        EXPECT_GE(holeX, rect[0].get<float>()) << key;
        EXPECT_LE(holeX, rect[0].get<float>() + rect[2].get<float>()) << key;
        EXPECT_GE(holeY, rect[1].get<float>()) << key;
        EXPECT_LE(holeY, rect[1].get<float>() + rect[3].get<float>()) << key;
        EXPECT_EQ(Tutorial()["focus"], key);
        Tap("name", "FocusButton", thenSeconds);
    }

    // Taps the cat until a coin lies on the floor, then picks every coin up.
    void EarnCoins(int coins)
    {
        for (int earned = 0; earned < coins; earned += CoinAmount) {
            for (int tap = 0; tap < 8 && !Shown("CatItemHolder item"); ++tap)
                Tap("name", "House/Cat", 0.3f);
            ASSERT_TRUE(Shown("CatItemHolder item")) << "the cat dropped nothing";
            Tap("name", "CatItemHolder item", 1.2f);
        }
    }

    std::vector<std::string> Menus()
    {
        std::vector<std::string> shown;
        for (const char* key : { "STORE_BUTTON", "CRAFT_BUTTON", "QUEST_BUTTON" }) {
            if (!ListedKey(key).is_null())
                shown.push_back(key);
        }
        for (const char* other : { "SettingsButton", "InventoryButton", "ADMenuButton", "EditModeButton" }) {
            if (Shown(other))
                shown.push_back(other);
        }
        return shown;
    }

    int Money() { return Ok(R"({"cmd":"state"})")["save"]["playerInfo"]["money"]; }

    nlohmann::json Tutorial() { return Ok(R"({"cmd":"state"})")["tutorial"]; }

    template <typename T>
    static T* Find()
    {
        auto found = GameHostScene()->Root().GetComponentsInChildren<T>(true);
        return found.empty() ? nullptr : found.front();
    }

    static Scene* GameHostScene() { return currentScene; }

    void Relaunch()
    {
        Ok(R"({"cmd":"quit"})");
        Launch();
        currentScene = host->CurrentScene();
        Ok(R"({"cmd":"step","seconds":0.5})");
    }

    // The tap step and the first cleaning, as a new player plays them.
    void CleanTheFirstTrash()
    {
        PlayTheStory();
        ReadLine("두드려");
        Tap("name", "TapExercise", 0.3f);
        Tap("name", "TapExercise", 0.5f);
        EarnCoins(CoinAmount);
        ReadLine("빗자루");
        PressFocused("CLEAN_TRASH_BUTTON_IN_WORLD");
        PressFocused("CLEAN_TRASH_BUTTON_IN_UI", 3);
    }

    // The rest of the first slot: its second trash, the repair step, the store
    // step, and the repair the player then makes alone with the wood bought.
    void RepairTheFirstChair()
    {
        CleanTheFirstTrash();
        EXPECT_TRUE(Menus().empty());
        EarnCoins(CoinAmount);
        Tap("name", "House/Room/Slot_나무 의자/Trash/CleanButton", 1);
        Tap("key", "CLEAN_TRASH_BUTTON_IN_UI", 4);

        ReadLine("망치");
        PressFocused("FIX_FURNITURE_BUTTON_IN_WORLD");
        const int beforeGift = Money();
        PressFocused("FIX_FURNITURE_CLOSE_BUTTON", 1.5f);
        EXPECT_EQ(Money(), beforeGift + 51) << "closing the repair popup gives the coins for the wood";
        ReadLine("상점");
        EXPECT_EQ(Menus(), std::vector<std::string> { "STORE_BUTTON" });
        PressFocused("STORE_BUTTON");
        // Two pieces of wood, all the chair needs, for the coins given.
        PressFocused("STORE_BUY_WOOD_BUTTON");
        PressFocused("STORE_BUY_WOOD_BUTTON");
        PressFocused("STORE_CLOSE_BUTTON");
        EXPECT_EQ(Tutorial()["currentIdx"], 4);

        Tap("key", "FIX_FURNITURE_BUTTON_IN_WORLD", 1);
        Tap("key", "FIX_FURNITURE_FIX_BUTTON", 6);
    }

    static constexpr int CoinAmount = 10;
    static inline Scene* currentScene = nullptr;
};

TEST_F(TutorialPlayTest, TheTapExerciseEndsOnTheSecondPressAndBothFillTheCatsGauge)
{
    currentScene = host->CurrentScene();
    EXPECT_TRUE(Menus().empty()) << "a new player starts with the menu hidden";
    PlayTheStory();
    ReadLine("두드려");
    ASSERT_TRUE(Shown("Tutorial/Black/TapExercise/Hand/Picture")) << "a hand points at the cat";
    ItemGauge* gauge = Find<ItemGauge>();
    ASSERT_NE(gauge, nullptr);
    const float before = gauge->currentGauge;

    Tap("name", "TapExercise", 0.3f);
    EXPECT_TRUE(Shown("TapExercise")) << "one press does not end the exercise";
    EXPECT_EQ(Tutorial()["currentIdx"], 0);
    Tap("name", "TapExercise", 0.3f);
    EXPECT_FALSE(Shown("TapExercise"));
    EXPECT_EQ(Tutorial()["currentIdx"], 1);
    EXPECT_FLOAT_EQ(gauge->currentGauge - before, 1.0f) << "each press added the half unit of a tap";
}

TEST_F(TutorialPlayTest, TheSpeechBoxLeadsToTheFocusAfterEightTenthsOfASecond)
{
    currentScene = host->CurrentScene();
    PlayTheStory();
    Ok(R"({"cmd":"tap","name":"CatOnboardDialogue"})");
    // The tap itself takes one frame; 0.8 s are 48 frames.
    Ok(R"({"cmd":"frames","n":46})");
    EXPECT_TRUE(Shown("CatOnboardDialogue")) << "the box waits out its 0.8 s";
    EXPECT_FALSE(Shown("TapExercise"));
    Ok(R"({"cmd":"frames","n":2})");
    EXPECT_FALSE(Shown("CatOnboardDialogue"));
    EXPECT_TRUE(Shown("TapExercise"));
}

TEST_F(TutorialPlayTest, EveryStepByTapsAloneRevealsTheMenuStepByStepAndEndsWithAllOfIt)
{
    currentScene = host->CurrentScene();
    RepairTheFirstChair();
    ReadLine("작업대");
    EXPECT_EQ(Menus(), (std::vector<std::string> { "STORE_BUTTON", "CRAFT_BUTTON", "QUEST_BUTTON" }));
    PressFocused("CRAFT_BUTTON");
    PressFocused("CRAFT_CLOSE_BUTTON", 1.5f);
    ReadLine("퀘스트");
    PressFocused("QUEST_BUTTON");
    PressFocused("QUEST_CLOSE_BUTTON", 1.5f);

    EXPECT_NE(SpokenLine().find("혼자서도"), std::string::npos) << SpokenLine();
    EXPECT_EQ(Menus(),
        (std::vector<std::string> { "STORE_BUTTON", "CRAFT_BUTTON", "QUEST_BUTTON", "SettingsButton", "InventoryButton",
            "ADMenuButton", "EditModeButton" }));
    Tap("name", "CatOnboardDialogue", 1);
    EXPECT_FALSE(Shown("CatOnboardDialogue"));
    EXPECT_FALSE(Shown("Focus/FocusButton")) << "the last line only closes";
    Ok(R"({"cmd":"pause"})");
    EXPECT_TRUE(Saved()["playerInfo"]["OnBoard3"].get<bool>());
}

TEST_F(TutorialPlayTest, ClosingTheRepairPopupWhileTheStoreStepIsDueGivesFiftyOneCoinsEachTime)
{
    currentScene = host->CurrentScene();
    OnBoardManager* onboarding = OnBoardManager::Instance;
    onboarding->currentIdx = 3;
    CloseFixPopup* close = Find<CloseFixPopup>();
    ASSERT_NE(close, nullptr);
    const int before = Player::Instance->playerResource->money;
    close->Close();
    close->Close();
    EXPECT_EQ(Player::Instance->playerResource->money, before + 102);
    onboarding->CompleteOnBoard(OnBoardType::STORE);
    close->Close();
    EXPECT_EQ(Player::Instance->playerResource->money, before + 102) << "nothing once the step is done";
}

TEST_F(TutorialPlayTest, QuittingAfterTheFirstCleanedTrashResumesAtFixFurnitureWithTheStoreButton)
{
    currentScene = host->CurrentScene();
    CleanTheFirstTrash();
    Relaunch();
    EXPECT_EQ(Tutorial()["currentIdx"], 2);
    EXPECT_EQ(Menus(), std::vector<std::string> { "STORE_BUTTON" });
    ReadLine("망치");
    // The chair still lies under its second trash: the house stays free
    // until its repair button shows, and the step then points at it.
    EXPECT_FALSE(Shown("Focus/FocusButton"));
    EarnCoins(CoinAmount);
    Tap("name", "House/Room/Slot_나무 의자/Trash/CleanButton", 1);
    Tap("key", "CLEAN_TRASH_BUTTON_IN_UI", 4);
    ReadLine("망치");
    PressFocused("FIX_FURNITURE_BUTTON_IN_WORLD");
    EXPECT_TRUE(Shown("FurnitureBuildPopup/Panel/Make"));
}

TEST_F(TutorialPlayTest, QuittingAfterTheFirstRepairResumesAtCraftWithItsThreeMenus)
{
    currentScene = host->CurrentScene();
    RepairTheFirstChair();
    Relaunch();
    EXPECT_EQ(Tutorial()["currentIdx"], 4);
    EXPECT_EQ(Menus(), (std::vector<std::string> { "STORE_BUTTON", "CRAFT_BUTTON", "QUEST_BUTTON" }));
    ReadLine("작업대");
    PressFocused("CRAFT_BUTTON");
}

// Left as the order stands, a player who quit between the tap step and the
// first cleaning would find every later step out of order, with the menus
// hidden, until another restart.
TEST_F(TutorialPlayTest, APlayerWhoQuitAfterTheTapStepIsLedOnToCleaningAfterTheRestart)
{
    currentScene = host->CurrentScene();
    PlayTheStory();
    ReadLine("두드려");
    Tap("name", "TapExercise", 0.3f);
    Tap("name", "TapExercise", 0.5f);
    Relaunch();
    PlayTheStory();
    EXPECT_EQ(Tutorial()["currentIdx"], 1);
    EXPECT_FALSE(Shown("CatOnboardDialogue")) << "the tap step is not begun again";
    EarnCoins(CoinAmount);
    ReadLine("빗자루");
    PressFocused("CLEAN_TRASH_BUTTON_IN_WORLD");
}

} // namespace
