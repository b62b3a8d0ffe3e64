/*
 * Prepares a save in which the quests of the current set are complete, then claims their rewards
 * on the quest board by taps and compares the state before and after. The fixture plays, pauses,
 * edits the saved JSON and launches again, in that order, because the edit needs a written file
 * and the game takes it up at the next launch. Commands go out as JSON through Ok, and the helpers
 * read what it returns. Which quests the taps alone had finished is noted before the edit hides
 * it.
 */
#include "HeadlessGame.h"

#include "content/ContentEnums.h"

#include <set>

namespace {

// The numbers are slot states as the save stores them; claiming the first set must move the second
// set's slots from 1 to 2.
constexpr int LockedState = 1;
constexpr int Trash = 2;

// The first set is restored by taps; the quests that need the store or a cat
// drop are then marked done in the save, as a player who bought and picked
// them up would have them. The board does the rest by taps.
class QuestBoardPlayTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        LaunchWithCoinsAndIngredients();
        RestoreSlot("나무 의자", 2);
        RestoreSlot("책상", 2);
        RestoreSlot("나무 마룻바닥", 3);
        Ok(R"({"cmd":"pause"})");
        nlohmann::ordered_json save = Saved();
        for (const char* list : { "mainQuests", "subQuests" }) {
            for (auto& quest : save["questSetState"][list]) {
                // Read before the lines below overwrite the flag, otherwise the set would hold the
                // id of each quest in both lists.
                if (quest["IsCompleted"])
                    completedByPlay.insert(quest["idInSet"].get<int>());
                // The amount is raised along with the flag, so the edited quest does not claim
                // completion with too small a count.
                quest["currentAmount"] = quest["questSO"]["required"];
                quest["IsCompleted"] = true;
            }
        }
        ASSERT_TRUE(FileStorage::WriteAllText(SavePath(), save.dump()));
        Launch();
        Ok(R"({"cmd":"step","seconds":1})");
    }

    void Tap(const char* by, const std::string& what, float thenSeconds)
    {
        // The first argument becomes the JSON key that picks the target, here "name" or "key".
        // Time then moves on by the given seconds, so the tap's effects can finish before the next
        // command.
        Ok(nlohmann::json { { "cmd", "tap" }, { by, what } }.dump());
        Ok(nlohmann::json { { "cmd", "step" }, { "seconds", thenSeconds } }.dump());
    }

    void RestoreSlot(const std::string& slot, int trashObjects)
    {
        // A clean button opens a dialog that is confirmed by key, once for each piece, and the
        // repair follows when no trash is left. With three pieces that is eight taps and 27
        // seconds of game time: 3 x 6.5 for the cleaning and 7.5 for the repair.
        for (int piece = 0; piece < trashObjects; ++piece) {
            Tap("name", "House/Room/Slot_" + slot + "/Trash/CleanButton", 0.5f);
            Tap("key", "CLEAN_TRASH_BUTTON_IN_UI", 6);
        }
        Tap("name", "House/Room/Slot_" + slot + "/Broken/RepairButton", 0.5f);
        Tap("key", "FIX_FURNITURE_FIX_BUTTON", 7);
    }

    bool Listed(const std::string& path)
    {
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            if (object["path"] == path)
                return true;
        }
        return false;
    }

    bool Pressable(const std::string& name)
    {
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            if (object["name"] == name && object["interactable"])
                return true;
        }
        return false;
    }

    nlohmann::json State() { return Ok(R"({"cmd":"state"})"); }

    static int Owned(const nlohmann::json& save, ItemType type)
    {
        for (const auto& entry : save["inventoryItems"]) {
            if (entry["itemType"] == static_cast<int>(type))
                return entry["amount"];
        }
        // An item without a row counts as zero, so before and after can be subtracted even when
        // the first had none.
        return 0;
    }

    std::set<int> completedByPlay;
};

TEST_F(QuestBoardPlayTest, ClaimingTheFirstSetOnTheBoardLevelsUpAndLiftsTheSecondSetsLocks)
{
    // Cleaning and the three repairs were counted by play itself.
    EXPECT_EQ(completedByPlay, (std::set<int> { 1, 2, 4, 5 }));
    nlohmann::json before = State()["save"];
    for (const auto& slot : before["roomStates"][0]["setStates"][1]["challengeFurnitureStates"])
        ASSERT_EQ(slot["state"], LockedState);
    const std::string redDot = "Canvas/Screens/Hud/QuestButton/Alarm";
    EXPECT_TRUE(Listed(redDot));

    Tap("key", "QUEST_BUTTON", 0.5f);
    int claims = 0;
    // The loop ends when no "Complete" button can be pressed; the bound of 20 stops it if claiming
    // leaves a button pressable.
    while (claims < 20 && Pressable("Complete")) {
        Tap("name", "Complete", 0.3f);
        ++claims;
    }
    EXPECT_EQ(claims, 8);

    nlohmann::json state = State();
    // The whole list is compared, so another popup left open would fail here as well.
    EXPECT_EQ(state["popups"], nlohmann::json::array({ "LevelUpPopup" }));
    Tap("name", "Accept", 2);

    nlohmann::json after = State()["save"];
    EXPECT_EQ(after["playerInfo"]["level"], 2);
    EXPECT_EQ(after["playerInfo"]["exp"], 0);
    // 140 coins from the quests, 150 from reaching level 2; two wood from a sub quest.
    EXPECT_EQ(after["playerInfo"]["money"].get<int>() - before["playerInfo"]["money"].get<int>(), 290);
    EXPECT_EQ(Owned(after, ItemType::Wood) - Owned(before, ItemType::Wood), 2);
    EXPECT_EQ(after["stageInfo"]["setIndex"], 1);
    for (const auto& slot : after["roomStates"][0]["setStates"][1]["challengeFurnitureStates"])
        EXPECT_EQ(slot["state"], Trash);
    EXPECT_EQ(after["questSetState"]["questSetType"], static_cast<int>(QuestSetType::Quest_Room_2));
    EXPECT_EQ(after["questSetState"]["mainQuests"].size(), 5u);
    // Closing the board makes what it showed no longer new; the dot stays for
    // the stick delivery, which the sticks in hand already complete.
    EXPECT_TRUE(Listed(redDot));
    Tap("key", "QUEST_BUTTON", 0.5f);
    Tap("key", "QUEST_CLOSE_BUTTON", 0.5f);
    EXPECT_TRUE(Listed(redDot));
    // Read again, because the earlier snapshot was taken before the board was closed.
    after = State()["save"];
    EXPECT_FALSE(after["questSetState"]["mainQuests"][0]["newQuest"]);
    EXPECT_TRUE(after["questSetState"]["mainQuests"][1]["newQuest"]);
    for (const auto& quest : after["questSetState"]["subQuests"])
        EXPECT_FALSE(quest["newQuest"]);

    Ok(R"({"cmd":"pause"})");
    // Saved() gives ordered JSON; dumping and parsing turns it into the same type as the state, so
    // the order of keys does not matter in the comparisons.
    const nlohmann::json saved = nlohmann::json::parse(Saved().dump());
    EXPECT_EQ(saved["playerInfo"], after["playerInfo"]);
    EXPECT_EQ(saved["roomStates"], after["roomStates"]);
    EXPECT_EQ(saved["questSetState"], after["questSetState"]);
}

}
