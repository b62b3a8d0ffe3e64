/*
 * Checks the bag screen from the menu button to the filtered list, using taps at screen positions
 * taken from the ui listing. The setup plays a new game briefly, puts seven wood into its save and
 * launches again, so the test begins with a known inventory. Objects are found by the end of their
 * path, and a null answer means that nothing listed matches.
 */
#include "HeadlessGame.h"

#include "content/ContentEnums.h"

namespace {

// A player who holds some wood opens the bag from the menu, by taps on what
// the driver lists, and finds the wood there.
class InventoryScreenTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        Launch();
        Ok(R"({"cmd":"step","seconds":0.5})");
        Ok(R"({"cmd":"pause"})");
        nlohmann::ordered_json save = Saved();
        save["inventoryItems"] = nlohmann::ordered_json::array();
        // The amount of 7 is what the cell's count text is compared with later.
        save["inventoryItems"].push_back({ { "placeable", false }, { "itemType", static_cast<int>(ItemType::Wood) },
            { "inventoryCategory", static_cast<int>(InventoryCategory::Ingredient) }, { "amount", 7 } });
        ASSERT_TRUE(FileStorage::WriteAllText(SavePath(), save.dump()));
        Launch();
        Ok(R"({"cmd":"step","seconds":1})");
    }

    // The listed object whose path ends with suffix, or null.
    nlohmann::json Listed(const std::string& suffix)
    {
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            const std::string path = object["path"];
            // The length check comes first because the subtraction would wrap around for a path
            // shorter than the suffix. The first match in listing order is returned.
            if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
                return object;
        }
        return nullptr;
    }

    void TapListed(const std::string& suffix)
    {
        const nlohmann::json object = Listed(suffix);
        // A fatal assertion leaves only this helper; the calling test carries on with its next
        // line.
        ASSERT_FALSE(object.is_null()) << suffix << " is not listed";
        const auto& rect = object["rect"];
        // The rect holds x, y, width and height, so the tap lands in the middle: 100, 40, 60, 20
        // gives 130, 50.
        const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
        const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
        Ok(nlohmann::json { { "cmd", "tap" }, { "x", x }, { "y", y } }.dump());
        Ok(R"({"cmd":"step","seconds":0.5})");
    }
};

TEST_F(InventoryScreenTest, TheBagButtonOpensTheInventoryWithTheWoodHeldAndItsTabsFilterIt)
{
    // The leading slash ties the match to a whole path segment, so an object whose name merely
    // ends in InventoryButton is not taken.
    const nlohmann::json button = Listed("/InventoryButton/Label");
    ASSERT_FALSE(button.is_null());
    EXPECT_EQ(button["text"], "가방");
    TapListed("/InventoryButton");
    EXPECT_EQ(Ok(R"({"cmd":"state"})")["popups"], nlohmann::json::array({ "InventoryPopup" }));
    const nlohmann::json name = Listed("/InventoryItem_나무/Name");
    ASSERT_FALSE(name.is_null()) << "the wood's cell is listed";
    EXPECT_EQ(name["text"], "나무");
    EXPECT_EQ(Listed("/InventoryItem_나무/Count/Text")["text"], "7");

    TapListed("/Tabs/Tab_Furniture");
    // The furniture tab must hide the wood, and the ingredient tab below must bring it back.
    EXPECT_TRUE(Listed("/InventoryItem_나무/Name").is_null());
    EXPECT_FALSE(Listed("/Panel/Empty/Text").is_null()) << "the empty tab says why";
    TapListed("/Tabs/Tab_Ingredient");
    EXPECT_FALSE(Listed("/InventoryItem_나무/Name").is_null());
}

} // namespace
