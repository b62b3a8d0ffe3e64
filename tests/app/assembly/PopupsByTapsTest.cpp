/*
 * Checks where popups appear, what closes them and in which order, on a new game that has run for
 * one second. Input goes through the driver, but some tests also reach into the live scene to put
 * slots in a wanted state, move the camera or open a popup directly. Positions come from the ui
 * listing as screen rectangles and are compared with world points projected by the main camera.
 * Time has to be stepped after a change before its result is measured.
 */
#include "HeadlessGame.h"

#include "camera/CameraMove.h"
#include "house/ChallengeFurniture.h"
#include "house/Room.h"
#include "house/StageManager.h"
#include "house/TrashManager.h"
#include "house/TrashObject.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "player/Player.h"

#include <algorithm>
#include <vector>

namespace {

// How the game's popups sit on screen and go away, seen through the driver.
class PopupsByTapsTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        Launch();
        Step(1);
    }

    void Step(float seconds) { Ok(nlohmann::json { { "cmd", "step" }, { "seconds", seconds } }.dump()); }

    // The listed object whose path ends with the tail (showing the text,
    // when one is given), or null.
    nlohmann::json Listed(const std::string& tail, const std::string& text = "")
    {
        // The text tells apart objects with the same path ending, such as the recipe cells of one
        // bench. An object without text counts as having an empty one.
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            const std::string path = object["path"];
            const bool ends = path.size() >= tail.size()
                && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
            if (ends && (text.empty() || object.value("text", "") == text))
                return object;
        }
        return nullptr;
    }

    // Reads x, y, width and height in that order. The object must have been found, since a null
    // one has no rect to read.
    static Rect RectOf(const nlohmann::json& object)
    {
        const auto& r = object["rect"];
        return { r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>() };
    }

    // Taps the middle of the rect without stepping time, so callers step afterwards. A rect of 10,
    // 20, 100, 40 is tapped at 60, 40.
    void TapOn(const nlohmann::json& object)
    {
        ASSERT_FALSE(object.is_null());
        const Rect r = RectOf(object);
        Ok(nlohmann::json { { "cmd", "tap" }, { "x", r.x + r.width / 2 }, { "y", r.y + r.height / 2 } }.dump());
    }

    std::vector<std::string> OpenPopups() { return Ok(R"({"cmd":"state"})")["popups"]; }

    // Centres the camera on a world x as far as the house lets it.
    static void LookAt(float x)
    {
        Camera* camera = Camera::main();
        auto* move = camera->gameObject->GetComponent<CameraMove>();
        ASSERT_NE(move, nullptr);
        Vector3 position = camera->gameObject->Position();
        // With bounds from -5 to 5, a pile at 9 leaves the camera at 5, so a pile near the end of
        // the house sits off centre. Those are the cases where a popup has the least room.
        position.x = std::clamp(x, move->CameraBounds.min.x, move->CameraBounds.max.x);
        camera->gameObject->SetPosition(position);
    }
};

TEST_F(PopupsByTapsTest, EveryPilesCleaningPopupOpensBesideItWhollyOnScreenAndClearOfTheHud)
{
    const Rect coins = RectOf(Listed("/CoinCounter"));
    const Rect level = RectOf(Listed("/LevelBadge/Badge"));
    // Screen y grows downward, so the larger bottom edge is the lower one: a counter ending at 50
    // and a badge ending at 58 give 58.
    const float hudBottom = std::max(coins.y + coins.height, level.y + level.height);
    const Vector2 screen = host->ScreenSize();
    // Counted so that the test cannot pass by finding no piles to check.
    int piles = 0;
    for (Room* room : StageManager::Instance->rooms) {
        for (Set& set : room->setContainer) {
            for (ChallengeFurnitureInfo& info : set.furnitures) {
                ChallengeFurniture* slot = info.challengeFurniture;
                // Forces the slot into its trash state whatever the game's progress is; the next
                // call then acts on that state.
                slot->SetState(FurnitureState::Trash);
                slot->ActionForState();
                TrashManager* trash = slot->trashManager;
                for (size_t index = 0; index < trash->trashObejcts.size(); ++index) {
                    // The index is set before ShowUI so that each pile of the slot gets its turn.
                    trash->trashIdx = static_cast<int>(index);
                    const Vector3 pile = trash->trashObejcts[index]->Position();
                    // The camera is moved and a step taken before the popup opens, so the popup
                    // and the projected pile are measured against the same view.
                    LookAt(pile.x);
                    Step(0.1f);
                    trash->ShowUI();
                    Step(0.4f);
                    // Names the room, slot and pile in each failure message, as the loop runs the
                    // same checks many times.
                    const std::string where = room->gameObject->name + " slot " + std::to_string(info.id) + " pile "
                        + std::to_string(index);
                    const nlohmann::json bubble = Listed("CleanTrashPopup/Bubble");
                    ASSERT_FALSE(bubble.is_null()) << where;
                    const Rect box = RectOf(bubble);
                    EXPECT_GE(box.x, 0) << where;
                    EXPECT_GE(box.y, hudBottom) << where << ": under the hud";
                    EXPECT_LE(box.x + box.width, screen.x) << where;
                    EXPECT_LE(box.y + box.height, screen.y) << where;
                    // Beside the pile: the pile's foot stays in sight and the
                    // popup's near edge is close to it.
                    const Vector3 foot = Camera::main()->WorldToScreenPoint(pile);
                    // The distance from the pile's foot to the nearer side of the box. With a box
                    // from 300 to 500, a foot at 280 gives 20 and one at 530 gives 30, while one
                    // at 400 gives -100 and fails as covered.
                    const float nearEdge = foot.x < box.x ? box.x - foot.x : foot.x - (box.x + box.width);
                    EXPECT_GT(nearEdge, 0) << where << ": the popup covers its pile";
                    // A tenth of the width is the limit, about 117 pixels on a screen 1169 wide.
                    EXPECT_LT(nearEdge, screen.x * 0.1f) << where << ": the popup is far from its pile";
                    // Closing it here also clears the screen for the next pile.
                    Ok(R"({"cmd":"key","key":"Escape"})");
                    EXPECT_TRUE(Listed("CleanTrashPopup/Bubble").is_null()) << where << ": the back key closes it";
                    ++piles;
                }
            }
        }
    }
    EXPECT_GT(piles, 20);
}

TEST_F(PopupsByTapsTest, TheBackKeyClosesOnlyTheFrontPopupAndLeavesTheHouseAlone)
{
    Ok(R"({"cmd":"tap","key":"CRAFT_BUTTON"})");
    Step(0.5f);
    // The bench lists several cells under the same path, so the recipe is chosen by its text.
    TapOn(Listed("Wood_WorkBenchRecipes/Content/CraftCell", "막대기"));
    Step(0.2f);
    TapOn(Listed("Hub/Ingredients/Ingredient0/Frame"));
    Step(0.2f);
    ASSERT_FALSE(Listed("ItemInfo/Box").is_null()) << "the ingredient's bubble is open over the panel";

    Ok(R"({"cmd":"key","key":"Escape"})");
    // The first press takes away the bubble alone; the panel needs the second one.
    EXPECT_TRUE(Listed("ItemInfo/Box").is_null());
    EXPECT_FALSE(OpenPopups().empty()) << "the panel behind the bubble stays";
    // Back and Escape are two names for the same action, and both are tried.
    Ok(R"({"cmd":"key","key":"Back"})");
    EXPECT_TRUE(OpenPopups().empty());
    // Nothing open: the key does nothing, and a key a phone lacks is refused.
    Ok(R"({"cmd":"key","key":"Escape"})");
    EXPECT_TRUE(OpenPopups().empty());
    // Goes to the driver directly because Ok would record the expected refusal as a failure. The
    // default of true makes an answer without the field fail as well.
    const nlohmann::json refused = nlohmann::json::parse(driver->Answer(R"({"cmd":"key","key":"F1"})"));
    EXPECT_FALSE(refused.value("ok", true));
}

TEST_F(PopupsByTapsTest, WithAnIngredientsBubbleOpenOneTapOnThePanelsCloseButtonClosesBoth)
{
    Ok(R"({"cmd":"tap","key":"CRAFT_BUTTON"})");
    Step(0.5f);
    TapOn(Listed("Wood_WorkBenchRecipes/Content/CraftCell", "막대기"));
    Step(0.2f);
    TapOn(Listed("Hub/Ingredients/Ingredient0/Frame"));
    Step(0.2f);
    const nlohmann::json bubble = Listed("ItemInfo/Box");
    ASSERT_FALSE(bubble.is_null());
    // The bubble hangs under its ingredient, clear of the recipe's name above it.
    const Rect box = RectOf(bubble);
    const Rect ingredient = RectOf(Listed("Hub/Ingredients/Ingredient0/Frame"));
    const Rect name = RectOf(Listed("Hub/ResultName"));
    // The bubble may overlap the lower half of the ingredient but no more: with a frame at 200
    // that is 80 high, its top must be at 240 or below.
    EXPECT_GE(box.y, ingredient.y + ingredient.height * 0.5f);
    EXPECT_GE(box.y, name.y + name.height);
    EXPECT_LE(box.y + box.height, host->ScreenSize().y);

    // The close button is tapped while the bubble is still open, so the tap must reach the panel
    // and not be used up by closing the bubble.
    Ok(R"({"cmd":"tap","key":"CRAFT_CLOSE_BUTTON"})");
    Step(0.2f);
    EXPECT_TRUE(Listed("ItemInfo/Box").is_null());
    EXPECT_TRUE(OpenPopups().empty());
}

TEST_F(PopupsByTapsTest, TheLockNoticeFollowsItsLockLetsADragPanAndGoesInEditModeOrAfterAWhile)
{
    Player::Instance->onboard3 = true;
    Set& second = StageManager::Instance->rooms.front()->setContainer[1];
    // Locks the second set directly, which spares playing through the first one.
    second.MakeLockStateFurnitureInThisSet();
    ChallengeFurniture* slot = second.furnitures[0].challengeFurniture;
    LookAt(slot->lockButton->gameObject->Position().x);
    Step(0.1f);
    // The slot's name is part of the ending, so this slot's lock is tapped and not another one of
    // the set.
    TapOn(Listed(slot->gameObject->name + "/LockCanvas/LockButton"));
    Step(0.3f);
    const nlohmann::json notice = Listed("Popups/SetLockAlarm");
    ASSERT_FALSE(notice.is_null());
    const Rect before = RectOf(notice);
    // Both starting points, the notice's and the lock's, are taken before the drag, since their
    // shifts are compared afterwards.
    const Vector3 lockBefore = Camera::main()->WorldToScreenPoint(slot->lockButton->gameObject->Position());

    // A drag that starts on the notice pans the house, and the notice stays on its lock.
    const float x = before.x + before.width / 2;
    const float y = before.y + before.height / 2;
    // Sent as press, moves and release so that it counts as a drag. The four moves carry the
    // pointer 160 pixels to the left.
    Ok(nlohmann::json { { "cmd", "press" }, { "x", x }, { "y", y } }.dump());
    for (int step = 1; step <= 4; ++step)
        Ok(nlohmann::json { { "cmd", "move" }, { "x", x - 40 * step }, { "y", y } }.dump());
    Ok(R"({"cmd":"release"})");
    const Vector3 lockAfter = Camera::main()->WorldToScreenPoint(slot->lockButton->gameObject->Position());
    // The limit of 50 is well below the 160 travelled, so this asks for a clear pan and not for an
    // exact distance.
    ASSERT_LT(lockAfter.x, lockBefore.x - 50) << "the drag panned the camera";
    const nlohmann::json moved = Listed("Popups/SetLockAlarm");
    ASSERT_FALSE(moved.is_null());
    // The notice must shift as far as its lock, within a pixel: if the lock moves by -120, the
    // notice has to move by -119 to -121.
    EXPECT_NEAR(RectOf(moved).x - before.x, lockAfter.x - lockBefore.x, 1.0f);

    // It goes by itself after a few seconds; shown again, it goes in edit mode.
    Step(3);
    EXPECT_TRUE(Listed("Popups/SetLockAlarm").is_null());
    // Shown straight from the slot this time, without a tap on the lock.
    slot->ShowLockAlarm();
    Step(0.1f);
    ASSERT_FALSE(Listed("Popups/SetLockAlarm").is_null());
    Ok(R"({"cmd":"tap","name":"EditModeButton"})");
    Step(0.5f);
    ASSERT_TRUE(Ok(R"({"cmd":"state"})")["editMode"].get<bool>());
    // Only 0.6 seconds have passed since the notice was shown again, so it is edit mode that
    // removes it and not its own time limit.
    EXPECT_TRUE(Listed("Popups/SetLockAlarm").is_null());
}

} // namespace
