/*
 * Moves the girl and the cat through the headless game's JSON commands and checks that their new
 * cells reach the save and survive a relaunch. The fixture launches the game and wraps the tap,
 * drag and lookup sequences. The test compares three states: the save before edit mode, the save
 * stored after closing edit mode and pausing, and the state after a second launch. Figures are
 * found by path on screen and by id in the save.
 */
#include "app/assembly/HeadlessGame.h"

#include <cmath>

namespace {

// The girl and the cat picked up in edit mode by taps and dragged through the
// driver, on a 1169 x 540 screen.
class ResidentsEditModeTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        Launch();
        Ok(R"({"cmd":"step","seconds":1})");
    }

    void Tap(const std::string& name, float thenSeconds)
    {
        Ok(nlohmann::json { { "cmd", "tap" }, { "name", name } }.dump());
        Ok(nlohmann::json { { "cmd", "step" }, { "seconds", thenSeconds } }.dump());
    }

    // Drags the held figure's preview to a screen point and places it there.
    void DragPreviewTo(float x, float y)
    {
        Ok(R"({"cmd":"press","name":"EditModePreview"})");
        Ok(nlohmann::json { { "cmd", "move" }, { "x", x }, { "y", y } }.dump());
        Ok(R"({"cmd":"release"})");
        Tap("Place", 0.3f);
    }

    nlohmann::json Listed(const std::string& path)
    {
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            if (object["path"] == path)
                return object;
        }
        // JSON null stands for an unlisted object, so callers can test is_null(). Indexing that
        // null temporary with "rect" gives null again, which is_array() then refuses.
        return nullptr;
    }

    static nlohmann::json Deco(const nlohmann::json& save, int id)
    {
        for (const auto& deco : save["playerDecos"]) {
            if (deco["id"] == id)
                return deco;
        }
        return nullptr;
    }
};

TEST_F(ResidentsEditModeTest, TheGirlAndTheCatMovedInEditModeTakeTheirNewCellsAndKeepThemAcrossASave)
{
    struct Case {
        const char* path;
        int id;
        float x, y;
    };
    const Case cases[] = { { "House/Girl", -2, 500, 450 }, { "House/Cat", -1, 300, 330 } };
    const nlohmann::json before = Ok(R"({"cmd":"state"})")["save"];
    Tap("EditModeButton", 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Tap(c.path, 0.2f);
        EXPECT_TRUE(Listed("House/EditModePreview").is_object());
        EXPECT_TRUE(Listed(c.path).is_null()) << "hidden while its preview stands in for it";
        DragPreviewTo(c.x, c.y);
        const nlohmann::json rect = Listed(c.path)["rect"];
        ASSERT_TRUE(rect.is_array());
        // rect[0] plus half of rect[2] is the horizontal middle. For the girl it may lie from 470
        // to 530, which leaves room for snapping to a cell.
        EXPECT_NEAR(rect[0].get<float>() + rect[2].get<float>() / 2, c.x, 30);
    }

    // The girl's new cell is taken: the cat cannot be put down on it.
    const nlohmann::json catMoved = Deco(Ok(R"({"cmd":"state"})")["save"], -1);
    Tap("House/Cat", 0.2f);
    DragPreviewTo(cases[0].x, cases[0].y);
    EXPECT_TRUE(Listed("House/Cat").is_null()) << "still held: the cell is red";
    // Cancel gives up the refused move, so the cat must return to the cell recorded in catMoved.
    Tap("Cancel", 0.3f);
    Tap("Close", 1);
    Ok(R"({"cmd":"pause"})");
    const nlohmann::ordered_json saved = Saved();
    EXPECT_EQ(Deco(saved, -1), catMoved);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const nlohmann::json now = Deco(saved, c.id);
        ASSERT_TRUE(now.is_object());
        EXPECT_NE(now["position"], Deco(before, c.id)["position"]);
        // A one-cell figure stands a quarter unit right of its cell's corner.
        EXPECT_NEAR(std::remainder(now["position"]["x"].get<float>() - 0.25f, 0.5f), 0, 1e-4);
    }

    const nlohmann::json girlRect = Listed("House/Girl")["rect"];
    Launch();
    Ok(R"({"cmd":"step","seconds":1})");
    const nlohmann::json reloaded = Ok(R"({"cmd":"state"})")["save"];
    EXPECT_EQ(reloaded["playerDecos"], saved["playerDecos"]);
    EXPECT_EQ(reloaded["placementTable"], saved["placementTable"]);
    EXPECT_EQ(Listed("House/Girl")["rect"], girlRect);
}

}
