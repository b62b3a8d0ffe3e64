/*
 * Breaks a copy of the real content in one way per case and checks that loading stops with a
 * message precise enough to find the mistake. Each BrokenContent row pairs an edit with the texts
 * that its message must hold. The parameterized test makes a new ContentCopy, applies the edit,
 * clears the log, loads the folder and examines the ContentError. Since the real files are the
 * starting point, rows that name an index or byte position must be updated when those files are
 * rearranged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "content/LoadContent.h"
#include "platform/Log.h"
#include "platform/storage/ResourceRoot.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A copy of the real content in a fresh temporary folder, removed afterwards.
class ContentCopy {
public:
    ContentCopy() { fs::copy(ResourceRoot::File("content"), dir, fs::copy_options::recursive); }

    json Read(const std::string& file) const
    {
        std::ifstream stream(dir / file);
        return json::parse(stream);
    }
    void Write(const std::string& file, const std::string& text) const
    {
        std::ofstream(dir / file, std::ios::trunc) << text;
    }
    // The file's text with the first find replaced; the parsed form cannot hold what these
    // tests break, such as a key written twice.
    void Replace(const std::string& file, const std::string& find, const std::string& replace) const
    {
        // Only the first match is changed. A text that is no longer there throws, because
        // otherwise the case would go on with unbroken content and fail for a misleading reason.
        std::ifstream stream(dir / file);
        std::string text { std::istreambuf_iterator<char>(stream), {} };
        const size_t at = text.find(find);
        if (at == std::string::npos) {
            throw std::runtime_error("the real " + file + " has no " + find);
        }
        Write(file, text.replace(at, find.size(), replace));
    }
    // Rewriting from the parsed form changes the layout and sorts the keys, so line and byte
    // positions of the real file are lost. Cases whose message names a position use Write or
    // Replace instead.
    void Edit(const std::string& file, const std::function<void(json&)>& change) const
    {
        json root = Read(file);
        change(root);
        Write(file, root.dump(2));
    }
    std::string Dir() const { return dir.string(); }

private:
    // Must stay declared before dir: members are initialized in this order, and dir refers to the
    // path inside folder. The copy in the constructor body runs after both are ready.
    TempFolder folder { "content" };
    const fs::path& dir = folder.Path();
};

// The entry of list whose field holds that text.
json& Named(json& list, const std::string& field, const std::string& text)
{
    // Returns a reference into the list, so callers change the entry in place. An entry without
    // the field counts as empty text and is passed over; if several match, the first is taken.
    for (json& entry : list) {
        if (entry.value(field, "") == text) {
            return entry;
        }
    }
    throw std::runtime_error("the real content has no entry " + text);
}

// The name becomes the last part of the test's name, so it must be unique and made of letters and
// digits. The message parts may appear in any order, and each is searched for separately.
struct BrokenContent {
    const char* name;
    std::function<void(const ContentCopy&)> breakIt;
    std::vector<std::string> messageParts;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of BrokenContent.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenContent& broken, std::ostream* out)
{
    *out << broken.name;
}

class ContentValidation : public testing::TestWithParam<BrokenContent> { };

TEST_P(ContentValidation, StopsWithAMessageNamingFileEntryAndField)
{
    const ContentCopy content;
    // Runs outside the try block, so an error thrown by the edit itself fails the test and is not
    // taken for the loader's answer.
    GetParam().breakIt(content);
    // Clearing just before the load makes sure that a message found in the log was written by this
    // load.
    Log::Clear();
    try {
        LoadContent(content.Dir());
        FAIL() << "the broken content loaded";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the content folder, followed by the path inside it.
        EXPECT_EQ(message.rfind(content.Dir() + "/", 0), 0u) << message;
        for (const std::string& part : GetParam().messageParts) {
            EXPECT_NE(message.find(part), std::string::npos) << "missing \"" << part << "\" in: " << message;
        }
        EXPECT_TRUE(Log::Contains(message)) << "the message was not written to the log";
    }
}

// Indexes in the messages count from 0, so levels[3] is the row of level 4. In TruncatedUtf8 a
// three-byte character loses its last byte; the error is placed where the character begins, at
// byte 67, the same spot as in NotUtf8. The two threshold rows at the end show that experience
// must strictly rise: after level 3's 280, both 250 and an equal 280 are refused.
const BrokenContent brokenContents[] = {
    { "MissingFile", [](const ContentCopy& c) { fs::remove(fs::path(c.Dir()) / "store.json"); },
        { "store.json: the file is missing" } },
    { "MalformedJson",
        [](const ContentCopy& c) { c.Write("levels.json", "{\n  \"levels\": [\n    {\"Level\": 1,,}\n"); },
        { "levels.json: malformed JSON at line 3" } },
    { "NumberBeyondDouble", [](const ContentCopy& c) { c.Write("dialogue.json", "{\"x\": 1e400}"); },
        { "dialogue.json: holds a number too large to read" } },
    { "FolderInPlaceOfFile",
        [](const ContentCopy& c) {
            // The file has to go first, since a folder cannot be created under a name already in
            // use. The path then exists but cannot be read as a file, which needs a different
            // message from a missing one.
            fs::remove(fs::path(c.Dir()) / "store.json");
            fs::create_directory(fs::path(c.Dir()) / "store.json");
        },
        { "store.json: is a folder, not a file" } },
    { "NotUtf8", [](const ContentCopy& c) { c.Replace("items.json", "\"동전\"", "\"\xff\xfe\""); },
        { "items.json: is not UTF-8 text at byte 67 (line 5, column 20)" } },
    { "TruncatedUtf8", [](const ContentCopy& c) { c.Replace("items.json", "\"동전\"", "\"\xeb\x8f\""); },
        { "items.json: is not UTF-8 text at byte 67 (line 5, column 20)" } },
    { "DuplicateJsonKey",
        [](const ContentCopy& c) {
            // Gem already has an amount of its own, so the added one is the second in the same
            // object. A parser that keeps one of the two would hide the mistake.
            c.Replace("items.json", "\"itemType\": \"Gem\",", "\"itemType\": \"Gem\", \"amount\": 5,");
        },
        { "items.json: entry items[1], field \"amount\": the key appears twice in one object" } },
    { "DuplicateRootKey", [](const ContentCopy& c) { c.Replace("store.json", "{", "{\"rows\": [],"); },
        { "store.json: the file, field \"rows\": the key appears twice in one object" } },
    { "WrongType",
        [](const ContentCopy& c) {
            // The entry is found by its item name but reported with its index as well; the index
            // is left open in the expected text, so moving Metal within the file does not break
            // this case.
            c.Edit("items.json", [](json& root) { Named(root["items"], "itemType", "Metal")["amount"] = "one"; });
        },
        { "items.json: entry \"Metal\" (items[", "field \"amount\"", "expected a whole number, found a text" } },
    { "MisspelledItemName",
        [](const ContentCopy& c) {
            // The broken field is also the one that names the entry, so the message has to quote
            // the text as written, although it matches no ItemType.
            c.Edit("items.json",
                [](json& root) { Named(root["items"], "itemType", "Room_Chair")["itemType"] = "Room_Chiar"; });
        },
        { "items.json: entry \"Room_Chiar\" (items[", "field \"itemType\"", "unknown ItemType name \"Room_Chiar\"" } },
    { "MisspelledIngredient",
        [](const ContentCopy& c) {
            // The mistake sits one level deeper than the entry, so the message must give both the
            // recipe, by its ItemSo, and the ingredient's position inside it.
            c.Edit("recipes.json", [](json& root) {
                Named(root["recipes"], "ItemSo", "Room_Chair")["recipeIngredients"][0]["requestItem"] = "Wod";
            });
        },
        { "recipes.json: entry \"Room_Chair\" (recipes[", "recipeIngredients[0]", "field \"requestItem\"",
            "unknown ItemType name \"Wod\"" } },
    { "MisspelledOptionalField",
        [](const ContentCopy& c) {
            // Assigning to an absent key adds it, which leaves the entry otherwise valid. If
            // unknown fields were ignored, a misspelled optional one would quietly keep its
            // default.
            c.Edit("items.json", [](json& root) { Named(root["items"], "itemType", "Room_Desk")["placable"] = true; });
        },
        { "items.json: entry \"Room_Desk\" (items[", "field \"placable\": unknown field" } },
    { "UnknownRootKey",
        [](const ContentCopy& c) { c.Edit("items.json", [](json& root) { root["itmes"] = json::array(); }); },
        { "items.json: the file, field \"itmes\": unknown field" } },
    { "UnknownRootKeyBesideTexts",
        [](const ContentCopy& c) { c.Edit("ui_images.json", [](json& root) { root["levelSprit"] = "Level"; }); },
        { "ui_images.json: the file, field \"levelSprit\": unknown field" } },
    { "UnknownCatSetting",
        [](const ContentCopy& c) { c.Edit("cat.json", [](json& root) { root["MaxItemCont"] = 5; }); },
        { "cat.json: the file, field \"MaxItemCont\": unknown field" } },
    { "ClickGoalWithoutItsReward",
        [](const ContentCopy& c) {
            // Removing the first amount leaves three for four goals. The message states the number
            // needed, so the two lists are matched by length.
            c.Edit("cat.json", [](json& root) { root["clickGoals"]["rewardAmounts"].erase(0); });
        },
        { "cat.json: clickGoals, field \"rewardAmounts\": needs one amount per goal (4)" } },
    { "UnknownSoundKey",
        [](const ContentCopy& c) {
            c.Edit("sounds.json", [](json& root) { root["sfx"][1]["audioClipEnum"] = "CLICK_SFX"; });
        },
        { "sounds.json: entry \"CLICK_SFX\" (sfx[1])", "field \"audioClipEnum\"", "unknown AudioClipEnum name" } },
    { "QuestTargetWithoutDefinition",
        [](const ContentCopy& c) {
            // Apple remains a valid ItemType name, but its definition is removed before a quest
            // asks for it. This separates a reference to an undefined item from a misspelled name.
            c.Edit("items.json", [](json& root) {
                auto& items = root["items"];
                items.erase(
                    std::find_if(items.begin(), items.end(), [](const json& e) { return e["itemType"] == "Apple"; }));
            });
            c.Edit("quests.json", [](json& root) { root["questSets"][2]["quests"][0]["targetSO"] = "Apple"; });
        },
        { "quests.json: entry \"Quest_Room_3\" (questSets[2]), quests[0]", "field \"targetSO\"",
            "no item \"Apple\" is defined in items.json" } },
    { "RecipeRewardWithoutRecipe",
        [](const ContentCopy& c) {
            // The braces make a one-element array, hence the index 0 in the expected field. Key is
            // a defined item, but no recipe makes it.
            c.Edit("levels.json", [](json& root) { root["levels"][1]["levelReward_Recipes"] = { "Key" }; });
        },
        { "levels.json: entry 2 (levels[1])", "field \"levelReward_Recipes[0]\"", "no recipe for \"Key\"" } },
    { "DuplicateItem",
        [](const ContentCopy& c) {
            // Item lookup takes the first of two equal types, so a second Wood would be ignored in
            // play if loading let it pass.
            c.Edit("items.json", [](json& root) { root["items"].push_back(Named(root["items"], "itemType", "Wood")); });
        },
        { "items.json: entry \"Wood\" (items[", "field \"itemType\"", "duplicate key, already used by items[" } },
    { "DuplicateQuestId",
        [](const ContentCopy& c) {
            // quests[1] already has id 2. The message names both positions, so either one can be
            // corrected.
            c.Edit("quests.json", [](json& root) { root["questSets"][0]["quests"][3]["id"] = 2; });
        },
        { "quests.json: entry \"Quest_Room_1\" (questSets[0]), quests[3]", "field \"id\"",
            "duplicate key, already used by quests[1]" } },
    { "MissingLevelRow",
        [](const ContentCopy& c) { c.Edit("levels.json", [](json& root) { root["levels"].erase(4); }); },
        { "levels.json: levels, field \"Level\": no row for level 5" } },
    { "SoundKeyWithoutSound",
        [](const ContentCopy& c) { c.Edit("sounds.json", [](json& root) { root["sfx"].erase(3); }); },
        { "sounds.json: sfx, field \"audioClipEnum\": no entry for AudioClipEnum FARM_OPEN_SFX" } },
    { "StoreWithoutRows",
        [](const ContentCopy& c) { c.Edit("store.json", [](json& root) { root["rows"] = json::array(); }); },
        { "store.json: the file, field \"rows\": the store needs at least one row" } },
    { "NegativeCoinAmount",
        [](const ContentCopy& c) {
            c.Edit("items.json", [](json& root) { Named(root["items"], "itemType", "Coin")["amount"] = -10; });
        },
        { "items.json: entry \"Coin\" (items[", "field \"amount\": must be at least 0, found -10" } },
    { "AbsurdCoinAmount",
        [](const ContentCopy& c) {
            // The largest signed 32-bit number still fits the type, so it is the range limit that
            // must refuse it, not the conversion.
            c.Edit("items.json", [](json& root) { Named(root["items"], "itemType", "Coin")["amount"] = 2147483647; });
        },
        { "items.json: entry \"Coin\" (items[", "field \"amount\": must be at most 1000000, found 2147483647" } },
    { "AbsurdLargerCoinAmount",
        [](const ContentCopy& c) {
            // One above the limit of 1000000, which shows that the bound is exact and also covers
            // each element of the list, reported by its index.
            c.Edit("items.json", [](json& root) { Named(root["items"], "itemType", "Coin")["amounts"][2] = 1000001; });
        },
        { "items.json: entry \"Coin\" (items[", "field \"amounts[2]\": must be from 0 to 1000000, found 1000001" } },
    { "AbsurdRewardAmount",
        [](const ContentCopy& c) {
            c.Edit("levels.json", [](json& root) { root["levels"][1]["levelReward_Items"][0]["amount"] = 2147483647; });
        },
        { "levels.json: entry 2 (levels[1]), levelReward_Items[0]",
            "field \"amount\": must be at most 1000000, found 2147483647" } },
    { "RecipeNeedsItself",
        [](const ContentCopy& c) {
            // The shortest possible cycle: the recipe lists its own product as an ingredient, and
            // the message shows the path with the start repeated at the end.
            c.Edit("recipes.json", [](json& root) {
                Named(root["recipes"], "ItemSo", "Board")["recipeIngredients"][0]["requestItem"] = "Board";
            });
        },
        { "recipes.json: entry \"Board\" (recipes[",
            "field \"recipeIngredients\": the recipe needs itself: Board -> Board" } },
    { "RecipeCycle",
        [](const ContentCopy& c) {
            // Paper's recipe already needs Stick, so this one change closes a loop over two
            // recipes. Neither names itself directly, which means the check has to follow
            // ingredients from recipe to recipe.
            c.Edit("recipes.json", [](json& root) {
                Named(root["recipes"], "ItemSo", "Stick")["recipeIngredients"][0]["requestItem"] = "Paper";
            });
        },
        { "recipes.json: entry \"Stick\" (recipes[",
            "field \"recipeIngredients\": the recipe needs itself: Stick -> Paper -> Stick" } },
    { "FallingLevelThreshold",
        [](const ContentCopy& c) { c.Edit("levels.json", [](json& root) { root["levels"][3]["exp"] = 250; }); },
        { "levels.json: entry 4 (levels[3]), field \"exp\": must be more than level 3's 280, found 250" } },
    { "FlatLevelThreshold",
        [](const ContentCopy& c) { c.Edit("levels.json", [](json& root) { root["levels"][3]["exp"] = 280; }); },
        { "levels.json: entry 4 (levels[3]), field \"exp\": must be more than level 3's 280, found 280" } },
};

// Each row becomes a test of its own, named after the row, as in
// Content/ContentValidation.StopsWithAMessageNamingFileEntryAndField/MissingFile, so a single case
// can be run by filter.
INSTANTIATE_TEST_SUITE_P(Content, ContentValidation, testing::ValuesIn(brokenContents),
    [](const testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.name); });

}
