/*
 * Opens the living room from an edited save and checks the result on the screen and in the next
 * save. The fixture launches once to get a save, writes a finished first room, the money, the
 * level and the key into it, and launches again. The test pans until the unlock button is visible,
 * taps through two popups, and pauses so that the file can be read. The last screen listing is
 * kept in a member that the helpers replace, so what was found in it is good until the next
 * lookup.
 */
#include "HeadlessGame.h"

#include "content/ContentEnums.h"
#include "content/records/FurnitureState.h"

namespace {

constexpr int End = 5;
constexpr const char* UnlockButton = "Canvas/Screens/Hud/UnLockButton_LivingRoom";

// A player who has finished the first room, reached level 5 and holds the
// key and enough coins opens the living room by taps alone.
class RoomUnlockPlayTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        Launch();
        Ok(R"({"cmd":"step","seconds":0.5})");
        Ok(R"({"cmd":"pause"})");
        nlohmann::ordered_json save = Saved();
        nlohmann::ordered_json& firstRoom = save["roomStates"][0];
        for (auto& set : firstRoom["setStates"]) {
            for (auto& slot : set["challengeFurnitureStates"])
                slot["state"] = End;
        }
        // One past the index of the last set, which says that the first room has none left to do.
        save["stageInfo"]["setIndex"] = firstRoom["setStates"].size();
        // The test expects 300 coins at the end, so opening the room takes 1500 of these.
        save["playerInfo"]["money"] = 1800;
        save["playerInfo"]["level"] = 5;
        // The inner list holds pairs that start with a string, so it becomes one object; array()
        // keeps the outer list an array with that single entry.
        save["inventoryItems"] = nlohmann::ordered_json::array(
            { { { "placeable", false }, { "itemType", static_cast<int>(ItemType::Key) },
                { "inventoryCategory", static_cast<int>(InventoryCategory::None) }, { "amount", 1 } } });
        ASSERT_TRUE(FileStorage::WriteAllText(SavePath(), save.dump()));
        Launch();
        Ok(R"({"cmd":"step","seconds":1})");
    }

    const nlohmann::json* Listed(const std::string& path)
    {
        // The result points into this member. The next call, also one made through Tap or
        // OnScreen, replaces the listing and leaves older pointers dangling.
        listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            if (object["path"] == path)
                return &object;
        }
        return nullptr;
    }

    bool OnScreen(const std::string& path)
    {
        const nlohmann::json* object = Listed(path);
        if (!object)
            return false;
        // The rectangle is x, y, width, height, and only the horizontal extent is judged: x 1000
        // with width 200 ends at 1200, past 1169, and counts as off the screen.
        const float x = (*object)["rect"][0];
        const float width = (*object)["rect"][2];
        return x >= 0 && x + width <= 1169;
    }

    // A swipe to the left along the floor, as a player pans to the next room.
    void PanRight()
    {
        Ok(R"({"cmd":"press","x":900,"y":380})");
        // Eight moves of 100 with two frames after each spread the drag over sixteen frames.
        for (int x = 800; x >= 100; x -= 100) {
            Ok(nlohmann::json { { "cmd", "move" }, { "x", x }, { "y", 380 } }.dump());
            Ok(R"({"cmd":"frames","n":2})");
        }
        Ok(R"({"cmd":"release"})");
        Ok(R"({"cmd":"step","seconds":0.5})");
    }

    void Tap(const std::string& path, float thenSeconds)
    {
        // The assertion leaves Tap alone, not the test: the failure is recorded and the caller
        // goes on with its next line.
        ASSERT_NE(Listed(path), nullptr) << path << " is not on the screen";
        Ok(nlohmann::json { { "cmd", "tap" }, { "name", path } }.dump());
        Ok(nlohmann::json { { "cmd", "step" }, { "seconds", thenSeconds } }.dump());
    }

    nlohmann::json listing;
};

TEST_F(RoomUnlockPlayTest, TheLivingRoomOpensByTapsItsFirstSetAppearsAndTheSaveHoldsIt)
{
    // The button is looked for before each swipe, so none is made once it fits; after six the
    // assertion below decides.
    for (int swipe = 0; swipe < 6 && !OnScreen(UnlockButton); ++swipe)
        PanRight();
    ASSERT_TRUE(OnScreen(UnlockButton));

    Tap(UnlockButton, 0.5f);
    Tap("Canvas/Screens/Popups/UnlockRoomPopup/Panel/Unlock", 0.5f);
    EXPECT_EQ(Ok(R"({"cmd":"state"})")["popups"], nlohmann::json::array({ "NewAreaPopup" }));
    Tap("Canvas/Screens/Popups/NewAreaPopup/Panel/Accept", 3);

    EXPECT_EQ(Listed(UnlockButton), nullptr);
    EXPECT_EQ(Listed("House/LivingRoom/LockState"), nullptr);
    int cleanButtons = 0;
    // Goes through the listing that the Listed call just above fetched, without asking the game
    // again.
    for (const auto& object : listing["objects"]) {
        const std::string path = object["path"];
        cleanButtons += path.starts_with("House/LivingRoom/Slot_") && path.ends_with("/Trash/CleanButton") ? 1 : 0;
    }
    EXPECT_GT(cleanButtons, 0) << "the living room's first set shows its trash";

    Ok(R"({"cmd":"pause"})");
    nlohmann::ordered_json saved = Saved();
    EXPECT_TRUE(saved["roomStates"][1]["isActivated"]);
    EXPECT_EQ(saved["stageInfo"]["currentRoomType"], static_cast<int>(RoomType::LivingRoom));
    // The index starts over for the new room, although the fixture had left it past the first
    // room's last set.
    EXPECT_EQ(saved["stageInfo"]["setIndex"], 0);
    EXPECT_EQ(saved["playerInfo"]["money"], 300);
    EXPECT_EQ(saved["playerInfo"]["itemPoolStage"], static_cast<int>(ItemPoolStage::Wool));
    EXPECT_EQ(saved["inventoryItems"][0]["amount"], 1) << "the key is kept";
    // Type and activation must hold for the same bench, wherever it stands in the list.
    bool woolBench = false;
    for (const auto& bench : saved["wokrBenchStates"])
        woolBench |= bench["craftType"] == static_cast<int>(CraftTableType::Wool_WorkBench) && bench["activated"];
    EXPECT_TRUE(woolBench);
    for (const auto& slot : saved["roomStates"][1]["setStates"][0]["challengeFurnitureStates"])
        EXPECT_EQ(slot["state"], static_cast<int>(FurnitureState::Trash));
}

}
