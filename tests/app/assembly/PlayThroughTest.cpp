/*
 * Plays through the first furniture set and an edit-mode session by driver commands, starting from
 * a save with 5000 coins and 20 each of wood, boards and sticks. Each action is a tap or drag
 * followed by stepped game time, so its effects are in place before the next one. Progress is read
 * from the running game's state, and a pause then writes the file that is compared with it or
 * loaded again.
 */
#include "HeadlessGame.h"

#include "content/ContentEnums.h"

namespace {

// Slot states as they stand in the saved JSON, compared as plain numbers. The chair's check takes
// Placed or any higher value, while the locks must match exactly.
constexpr int Placed = 4;
constexpr int Locked = 1;

// A player with coins and ingredients to spare plays the first set of the
// first room through the driver, taps only, and rearranges the room.
class PlayThroughTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        LaunchWithCoinsAndIngredients();
    }

    // Taps by key instead of object name, then lets the given time pass so that the result can be
    // seen.
    void TapKey(const std::string& key, float thenSeconds)
    {
        Ok(nlohmann::json { { "cmd", "tap" }, { "key", key } }.dump());
        Ok(nlohmann::json { { "cmd", "step" }, { "seconds", thenSeconds } }.dump());
    }

    // Hides the base fixture's one-argument version, so tests here have to give the waiting time
    // themselves.
    void TapName(const std::string& name, float thenSeconds)
    {
        Ok(nlohmann::json { { "cmd", "tap" }, { "name", name } }.dump());
        Ok(nlohmann::json { { "cmd", "step" }, { "seconds", thenSeconds } }.dump());
    }

    // Every trash object of the slot, one payment each, then the repair.
    void RestoreSlot(const std::string& slot, int trashObjects)
    {
        // The count must match the slot's trash, since the repair button is tapped right after the
        // last piece. Two pieces take 2 x 6.5 seconds and the repair 7.5, so 20.5 seconds of game
        // time.
        for (int piece = 0; piece < trashObjects; ++piece) {
            TapName("House/Room/Slot_" + slot + "/Trash/CleanButton", 0.5f);
            TapKey("CLEAN_TRASH_BUTTON_IN_UI", 6);
        }
        TapName("House/Room/Slot_" + slot + "/Broken/RepairButton", 0.5f);
        TapKey("FIX_FURNITURE_FIX_BUTTON", 7);
    }

    // The save as the running game holds it now; Saved reads the file, which is brought up to date
    // by a pause.
    nlohmann::json State() { return Ok(R"({"cmd":"state"})")["save"]; }

    static int Owned(const nlohmann::json& save, ItemType type)
    {
        // Returns the amount of the first entry of that type, and 0 when there is none.
        for (const auto& entry : save["inventoryItems"]) {
            if (entry["itemType"] == static_cast<int>(type))
                return entry["amount"];
        }
        return 0;
    }

    // The result points into the JSON passed in, so that object must outlive it; a temporary would
    // leave it dangling. Null means that no such piece is placed.
    static const nlohmann::json* Deco(const nlohmann::json& save, ItemType type)
    {
        for (const auto& deco : save["playerDecos"]) {
            if (deco["itemType"] == static_cast<int>(type))
                return &deco;
        }
        return nullptr;
    }

    bool Shows(const std::string& path)
    {
        const nlohmann::json answer = Ok(R"({"cmd":"ui"})");
        for (const auto& object : answer["objects"]) {
            if (object["path"] == path)
                return true;
        }
        return false;
    }
};

TEST_F(PlayThroughTest, CleaningCraftingAndRepairingFinishTheFirstSetAndTheNextShowsItsLocks)
{
    // The chair is restored step by step rather than through RestoreSlot, so that the price and
    // the trash index can be checked after the first piece.
    TapName("House/Room/Slot_나무 의자/Trash/CleanButton", 0.5f);
    TapKey("CLEAN_TRASH_BUTTON_IN_UI", 6);
    nlohmann::json save = State();
    // One cleaning costs 10 of the 5000 coins.
    EXPECT_EQ(save["playerInfo"]["money"], 4990);
    EXPECT_EQ(save["roomStates"][0]["setStates"][0]["challengeFurnitureStates"][0]["lastTrahsIndex"], 1);

    // One board at the wood bench: two wood and 20 coins.
    TapKey("CRAFT_BUTTON", 0.5f);
    TapName("Canvas/Screens/Popups/CraftPopup/Panel/Recipes/Wood_WorkBenchRecipes/Content/CraftCell", 0.2f);
    TapName("Pressable", 0.2f);
    save = State();
    EXPECT_EQ(Owned(save, ItemType::Wood), 18);
    // The sum starts at 20 + 20, so one crafted piece makes 41 whether it is a board or a stick.
    EXPECT_EQ(Owned(save, ItemType::Board) + Owned(save, ItemType::Stick), 41);
    TapKey("CRAFT_CLOSE_BUTTON", 0.5f);

    TapName("House/Room/Slot_나무 의자/Trash/CleanButton", 0.5f);
    TapKey("CLEAN_TRASH_BUTTON_IN_UI", 6);
    TapName("House/Room/Slot_나무 의자/Broken/RepairButton", 0.5f);
    TapKey("FIX_FURNITURE_FIX_BUTTON", 7);
    save = State();
    EXPECT_GE(save["roomStates"][0]["setStates"][0]["challengeFurnitureStates"][0]["state"], Placed);
    ASSERT_NE(Deco(save, ItemType::Room_Chair), nullptr);
    // Restoring the chair also adds its recipe at the end of the bench's list.
    EXPECT_EQ(save["wokrBenchStates"][0]["recipeContainer"].back(), static_cast<int>(ItemType::Room_Chair));

    RestoreSlot("책상", 2);
    RestoreSlot("나무 마룻바닥", 3);
    save = State();
    // The third and last slot finishes the set, which moves the index from 0 to 1.
    EXPECT_EQ(save["stageInfo"]["setIndex"], 1);
    EXPECT_EQ(save["houseWallAndFloorStates"][0]["floor"], static_cast<int>(FloorType::Basic_RoomFloor));
    for (const auto& slot : save["roomStates"][0]["setStates"][1]["challengeFurnitureStates"])
        EXPECT_EQ(slot["state"], Locked);
    nlohmann::json listing = Ok(R"({"cmd":"ui"})");
    int locks = 0;
    for (const auto& object : listing["objects"])
        locks += object["name"] == "LockButton" ? 1 : 0;
    EXPECT_EQ(locks, 3);

    Ok(R"({"cmd":"pause"})");
    EXPECT_EQ(Saved()["stageInfo"], save["stageInfo"]);
}

TEST_F(PlayThroughTest, EditModeMovesAPlacedPieceAndStoresAnotherAcrossASave)
{
    RestoreSlot("나무 의자", 2);
    RestoreSlot("책상", 2);
    nlohmann::json before = State();
    ASSERT_NE(Deco(before, ItemType::Room_Desk), nullptr);
    // A copy of the chair's entry, kept to compare its position with the one saved after the move.
    const nlohmann::json chairBefore = *Deco(before, ItemType::Room_Chair);

    TapName("EditModeButton", 0.5f);
    EXPECT_TRUE(Ok(R"({"cmd":"state"})")["editMode"]);
    TapName("House/Furnitures/나무 의자", 0.2f);
    // The answer gives the point that was pressed, and the moves are measured from there. The drag
    // ends 130 pixels to the right in two moves.
    nlohmann::json press = Ok(R"({"cmd":"press","name":"EditModePreview"})");
    float x = press["x"];
    float y = press["y"];
    Ok(nlohmann::json { { "cmd", "move" }, { "x", x + 60 }, { "y", y } }.dump());
    Ok(nlohmann::json { { "cmd", "move" }, { "x", x + 130 }, { "y", y + 10 } }.dump());
    Ok(R"({"cmd":"release"})");
    TapName("Place", 0.3f);
    TapName("House/Furnitures/책상", 0.2f);
    TapName("Store", 0.3f);
    TapName("Close", 1);
    EXPECT_FALSE(Ok(R"({"cmd":"state"})")["editMode"]);

    Ok(R"({"cmd":"pause"})");
    nlohmann::json saved = Saved();
    ASSERT_NE(Deco(saved, ItemType::Room_Chair), nullptr);
    // Only the direction is checked, because the drag is in screen pixels and the position in
    // world units.
    EXPECT_GT((*Deco(saved, ItemType::Room_Chair))["position"]["x"].get<float>(),
        chairBefore["position"]["x"].get<float>());
    EXPECT_EQ(Deco(saved, ItemType::Room_Desk), nullptr);
    // Storing takes the desk out of the placed pieces and puts one into the inventory.
    EXPECT_EQ(Owned(saved, ItemType::Room_Desk), 1);

    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    nlohmann::json reloaded = State();
    EXPECT_EQ(reloaded["playerDecos"], saved["playerDecos"]);
    EXPECT_EQ(reloaded["placementTable"], saved["placementTable"]);

    // A piece that came back from the save is picked up like one placed in play.
    TapName("EditModeButton", 0.5f);
    ASSERT_TRUE(Shows("House/Furnitures/나무 의자"));
    TapName("House/Furnitures/나무 의자", 0.2f);
    // Picking the chair up replaces the placed object with the preview, so exactly one of the two
    // is listed.
    EXPECT_FALSE(Shows("House/Furnitures/나무 의자"));
    EXPECT_TRUE(Shows("House/EditModePreview"));
}

}
