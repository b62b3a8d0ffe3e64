/*
 * Follows the way from a recipe that lacks wood to the store and back to crafting, then checks
 * coins, items, store rows and a quest in the save. The fixture launches once to obtain a save,
 * sets the money and launches again. The test finds objects by the tail of their path in the
 * screen listing, taps them by position, path or key, and pauses before it reads the file.
 */
#include "HeadlessGame.h"

#include "content/ContentEnums.h"

namespace {

// A player with 100 coins and no wood reaches the store from a recipe's
// missing ingredient, buys wood, crafts with it, and the save keeps it all.
class StoreByTapsTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        Launch();
        Ok(R"({"cmd":"step","seconds":0.5})");
        Ok(R"({"cmd":"pause"})");
        nlohmann::ordered_json save = Saved();
        save["playerInfo"]["money"] = 100;
        ASSERT_TRUE(FileStorage::WriteAllText(SavePath(), save.dump()));
        Launch();
        Ok(R"({"cmd":"step","seconds":1})");
    }

    void Tap(const std::string& how, const std::string& what, float thenSeconds)
    {
        Ok(nlohmann::json { { "cmd", "tap" }, { how, what } }.dump());
        Ok(nlohmann::json { { "cmd", "step" }, { "seconds", thenSeconds } }.dump());
    }

    // The first object that `ui` lists whose path ends with the given tail
    // (and that shows the given text, when one is given).
    nlohmann::json Listed(const std::string& tail, const std::string& text = "")
    {
        // The listing is local, so the match is returned as a copy that stays good after later
        // commands. When nothing fits, the result is a JSON null, which callers test before they
        // use its fields.
        const nlohmann::json listing = Ok(R"({"cmd":"ui"})");
        for (const auto& object : listing["objects"]) {
            const std::string path = object["path"];
            const bool ends = path.size() >= tail.size()
                && path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
            // value() supplies an empty string for an object that has no text, so such an object
            // is passed over instead of raising an error when a text is asked for.
            if (ends && (text.empty() || object.value("text", "") == text))
                return object;
        }
        return nullptr;
    }

    // The JSON array is converted to strings on return, so the test can search it with std::find.
    std::vector<std::string> OpenPopups() { return Ok(R"({"cmd":"state"})")["popups"]; }

    static int Owned(const nlohmann::json& save, ItemType type)
    {
        for (const auto& entry : save["inventoryItems"]) {
            if (entry["itemType"] == static_cast<int>(type))
                return entry["amount"];
        }
        return 0;
    }
};

TEST_F(StoreByTapsTest, TheMissingWoodOfARecipeLeadsToTheStoreWhereItIsBoughtAndTheSaveHoldsIt)
{
    Tap("key", "CRAFT_BUTTON", 0.5f);
    const nlohmann::json cell = Listed("Wood_WorkBenchRecipes/Content/CraftCell", "막대기");
    ASSERT_FALSE(cell.is_null());
    // Both recipe cells share one path: the stick's is tapped where it lies.
    const nlohmann::json& rect = cell["rect"];
    // The tap goes to the middle of the cell: a left edge of 100 and a width of 40 would give 120.
    const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
    const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
    Ok(nlohmann::json { { "cmd", "tap" }, { "x", x }, { "y", y } }.dump());
    Ok(R"({"cmd":"step","seconds":0.3})");
    const nlohmann::json ingredient = Listed("Hub/Ingredients/Ingredient0/Frame");
    ASSERT_FALSE(ingredient.is_null());
    Tap("name", ingredient["path"], 0.3f);
    const nlohmann::json goBuy = Listed("ItemInfo/Box/Buy");
    ASSERT_FALSE(goBuy.is_null()) << "wood is sold in the store";
    EXPECT_EQ(goBuy["text"], "사러 가기");
    Tap("name", goBuy["path"], 0.5f);
    const std::vector<std::string> popups = OpenPopups();
    // The store is searched for in the list, since other popups may be open at the same time.
    EXPECT_NE(std::find(popups.begin(), popups.end(), "StorePopup"), popups.end());

    const nlohmann::json buy = Listed("StorePopup/Panel/Sections/Content/Wood/Buy");
    ASSERT_FALSE(buy.is_null()) << "the store opens on its ingredients";
    EXPECT_EQ(buy["key"], "STORE_BUY_WOOD_BUTTON");
    EXPECT_TRUE(Listed("Sections/Content/Soil/Locked").is_object()) << "soil waits for level 3";
    // Two purchases take the coins from 100 to 50, so one wood costs 25. Crafting then uses one of
    // the two and yields two sticks, which leaves the one wood expected below.
    Tap("key", "STORE_BUY_WOOD_BUTTON", 0.2f);
    Tap("key", "STORE_BUY_WOOD_BUTTON", 0.2f);
    Tap("key", "STORE_CLOSE_BUTTON", 0.5f);

    // The crafting panel underneath now offers the stick with the bought wood.
    Tap("name", "Pressable", 0.5f);
    Ok(R"({"cmd":"pause"})");
    const nlohmann::ordered_json save = Saved();
    EXPECT_EQ(save["playerInfo"]["money"], 50);
    EXPECT_EQ(Owned(save, ItemType::Wood), 1);
    EXPECT_EQ(Owned(save, ItemType::Stick), 2);
    const nlohmann::ordered_json& rows = save["itemStates"];
    ASSERT_EQ(rows.size(), 3u);
    // The first row is open and no longer marked as new; the other two must still be closed after
    // the visit to the store.
    EXPECT_EQ(rows[0], nlohmann::ordered_json({ { "itemType", 2000 }, { "isNew", false }, { "Opend", true } }));
    EXPECT_EQ(rows[1]["Opend"], false);
    EXPECT_EQ(rows[2]["Opend"], false);
    // Without this flag the test would pass even if the list held no quest with id 6, as the check
    // inside the loop would not run.
    bool counted = false;
    for (const auto& quest : save["questSetState"]["subQuests"]) {
        if (quest["questSO"]["id"] == 6) {
            EXPECT_EQ(quest["currentAmount"], 2) << "the wood-buying quest counts both";
            counted = true;
        }
    }
    EXPECT_TRUE(counted);
}

} // namespace
