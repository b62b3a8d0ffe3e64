/*
 * Checks the loader of the house layout against the real content. One test loads the real house
 * and compares its counts and a few tiles; the others spoil one thing in a copy, write it to a
 * temporary folder and expect a ContentError that names the file and the faulty place. The real
 * files are only read, and the content database is shared by all tests.
 */
#include "house/HouseLayout.h"

#include "TempFolder.h"
#include "content/ContentDatabase.h"
#include "content/LoadContent.h"
#include "platform/Log.h"
#include "platform/storage/ResourceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Loads the content on the first call and keeps it for the rest of the run, so the many broken
// cases do not each load it again. It is handed out const because they all share it.
const ContentDatabase& RealContent()
{
    static ContentDatabase content = [] {
        Log::SetEcho(false);
        return LoadContent(ResourceRoot::File("content"));
    }();
    return content;
}

// A file that cannot be opened gives an empty string and no error here. The caller notices it,
// since neither parsing nor searching an empty text succeeds.
std::string ReadText(const fs::path& path)
{
    std::ifstream stream(path);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    return buffer.str();
}

TEST(HouseLayoutTest, TheRealHouseHoldsEverySetOfThePlanAndItsTileMaps)
{
    HouseLayout layout = LoadHouseLayout(ResourceRoot::File("content"), RealContent());
    // An ASSERT, because the lines below index both rooms and must not run with fewer.
    ASSERT_EQ(layout.rooms.size(), 2u);
    EXPECT_EQ(layout.rooms[0].sets.size(), 4u);
    EXPECT_EQ(layout.rooms[1].sets.size(), 3u);
    EXPECT_TRUE(layout.rooms[0].isActivated);
    EXPECT_FALSE(layout.rooms[1].isActivated);
    size_t slots = 0;
    for (const auto& room : layout.rooms) {
        for (const auto& set : room.sets)
            slots += set.furnitures.size();
    }
    EXPECT_EQ(slots, 22u);
    EXPECT_EQ(layout.construction.At({ 0, -6, 0 }), TileType::Floor);
    // The wall's upper edge is checked from both sides: y 4 is still wall, y 5 is already outside.
    // The two inactive tiles below do the same between x 27 and 28.
    EXPECT_EQ(layout.construction.At({ 0, 4, 0 }), TileType::Wall);
    EXPECT_EQ(layout.construction.At({ 0, 5, 0 }), TileType::NoHouse);
    EXPECT_EQ(layout.inactive.At({ 27, 0, 0 }), TileType::NoHouse);
    EXPECT_EQ(layout.inactive.At({ 28, 0, 0 }), TileType::Inactive);
}

// The real house with the first find replaced, or, where a text edit cannot
// reach, with edit applied to the parsed file.
struct BrokenHouse {
    // Both find and replace stay empty in the cases that use edit.
    std::string find;
    std::string replace;
    std::string expected;
    // The empty default lets the text cases leave it out; an empty function counts as false in
    // Broken.
    std::function<void(nlohmann::json&)> edit {};
};

// GoogleTest finds this by argument lookup and prints the expected message as the case's value
// instead of raw bytes. It must stay in the namespace of BrokenHouse.
void PrintTo(const BrokenHouse& broken, std::ostream* out)
{
    *out << broken.expected;
}

std::string Broken(const BrokenHouse& broken)
{
    std::string text = ReadText(ResourceRoot::File("content/house.json"));
    // When edit is set, find is not looked at. Parsing and dumping keeps one entry per key, so a
    // case with a key written twice has to be a text edit.
    if (broken.edit) {
        nlohmann::json root = nlohmann::json::parse(text);
        broken.edit(root);
        return root.dump(2);
    }
    // Only the first match is replaced, so the expected place in a message depends on the order of
    // entries in the real file.
    size_t at = text.find(broken.find);
    if (at == std::string::npos)
        throw std::runtime_error("the real house has no " + broken.find);
    // Reached only when the text was found. If the real house changes and no longer holds it, the
    // throw above names the lost text, so the case cannot pass on an unspoiled file.
    return text.replace(at, broken.find.size(), broken.replace);
}

class HouseLayoutBrokenTest : public testing::TestWithParam<BrokenHouse> { };

TEST_P(HouseLayoutBrokenTest, NamesTheFileTheEntryAndTheField)
{
    const BrokenHouse& broken = GetParam();
    TempFolder folder("house-layout");
    // The stream is a temporary that closes at the end of this statement, so the text is fully
    // written before the loader opens the file.
    std::ofstream(folder.File("house.json")) << Broken(broken);

    // Only a ContentError counts as the right refusal; another exception type fails the test, and
    // so does a load that succeeds.
    try {
        LoadHouseLayout(folder.Path().string(), RealContent());
        FAIL() << "the broken house loaded";
    } catch (const ContentError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("house.json"), std::string::npos) << message;
        EXPECT_NE(message.find(broken.expected), std::string::npos) << message;
    }
}

// Each case spoils one thing. Turning the first "id": 1 into 0, for example, makes the second slot
// of a set clash with the slot before it.
INSTANTIATE_TEST_SUITE_P(Cases, HouseLayoutBrokenTest,
    testing::Values(
        BrokenHouse { "\"Room_Chair\"", "\"Room_Chiar\"", "field \"item\": unknown ItemType name \"Room_Chiar\"" },
        BrokenHouse { "\"currentState\": \"Trash\"", "\"currentState\": \"Dirty\"", "field \"currentState\"" },
        BrokenHouse { "\"Quest_Room_2\"", "\"Quest_Room_9\"", "field \"setQuest\"" },
        BrokenHouse { "\"id\": 1", "\"id\": 0", "duplicate slot id" },
        BrokenHouse { "\"builder\": \"Floor\"", "\"builder\": \"Roof\"", "field \"builder\"" },
        BrokenHouse { "", "", "the house, field \"rooms\": the house needs at least one room",
            [](nlohmann::json& root) { root["rooms"] = nlohmann::json::array(); } },
        BrokenHouse { "", "", "(rooms[1]), field \"sets\": a room needs at least one set",
            [](nlohmann::json& root) { root["rooms"][1]["sets"] = nlohmann::json::array(); } },
        BrokenHouse { "", "", "sets[2], field \"furnitures\": a set needs at least one furniture slot",
            [](nlohmann::json& root) { root["rooms"][0]["sets"][2]["furnitures"] = nlohmann::json::array(); } },
        BrokenHouse { "\"trashCost\": 10", "\"trashCost\": -10",
            "field \"trashCost\": a slot that opens as Trash needs a price of at least 1, found -10" },
        BrokenHouse { "\"orthographicSize\": 2.75", "\"orthographicSize\": 2.75, \"orthographicSize\": 3",
            "house.json: camera, field \"orthographicSize\": the key appears twice in one object" },
        BrokenHouse { "\"id\": 1,", "\"id\": 1, \"id\": 2,",
            "house.json: entry rooms[0], sets[0], furnitures[1], field \"id\": the key appears twice in one object" },
        BrokenHouse { "\"ground\": true", "\"grond\": true",
            "entry \"Room\" (rooms[0]).sets[0].furnitures[0].trash[1], field \"grond\": unknown field" },
        BrokenHouse { "", "", "the house, field \"cellsize\": unknown field",
            [](nlohmann::json& root) { root["cellsize"] = 0.5; } },
        BrokenHouse { "", "", "camera, field \"zoom\": unknown field",
            [](nlohmann::json& root) { root["camera"]["zoom"] = 1; } },
        BrokenHouse { "", "", "sets[1], field \"setQuests\": unknown field",
            [](nlohmann::json& root) { root["rooms"][0]["sets"][1]["setQuests"] = "Quest_Room_2"; } },
        BrokenHouse { "\"trashCost\": 20", "\"trashCost\": 0",
            "field \"trashCost\": a slot that opens as Trash needs a price of at least 1, found 0" },
        BrokenHouse { "", "", "the house, field \"setLockText\": the notice needs {0} where the level goes",
            [](nlohmann::json& root) { root["setLockText"] = "레벨이 필요해요"; } },
        BrokenHouse { "", "",
            "lockCover.requirement, field \"itemSOs\": the first item is compared with the coins and must be a "
            "coin, found Key",
            [](nlohmann::json& root) {
                // Two plain strings become a JSON array; the library makes an object only of a
                // list of name and value pairs. The order is the fault here, since the coin must
                // come first.
                root["rooms"][1]["lockCover"]["requirement"]["itemSOs"] = { "Key", "Coin" };
            } },
        BrokenHouse { "", "", "lockCover.requirement, field \"amounts\": expected two amounts",
            [](nlohmann::json& root) { root["rooms"][1]["lockCover"]["requirement"]["amounts"] = { 1500 }; } },
        BrokenHouse { "", "", "field \"amounts\": the coins asked must be at least the price of opening a room, 1500",
            [](nlohmann::json& root) {
                // One coin below the limit of 1500, with the second amount left valid, so the
                // price check alone can refuse it.
                root["rooms"][1]["lockCover"]["requirement"]["amounts"] = { 1499, 1 };
            } }));

}
