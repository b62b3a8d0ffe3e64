#include "house/HouseLayout.h"

#include "TempFolder.h"
#include "content/ContentDatabase.h"
#include "content/LoadContent.h"
#include "platform/Log.h"
#include "platform/storage/ResourceRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const ContentDatabase& RealContent()
{
    static ContentDatabase content = [] {
        Log::SetEcho(false);
        return LoadContent(ResourceRoot::File("content"));
    }();
    return content;
}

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
    EXPECT_EQ(layout.construction.At({ 0, 4, 0 }), TileType::Wall);
    EXPECT_EQ(layout.construction.At({ 0, 5, 0 }), TileType::NoHouse);
    EXPECT_EQ(layout.inactive.At({ 27, 0, 0 }), TileType::NoHouse);
    EXPECT_EQ(layout.inactive.At({ 28, 0, 0 }), TileType::Inactive);
}

struct BrokenHouse {
    std::string find;
    std::string replace;
    std::string expected;
};

class HouseLayoutBrokenTest : public testing::TestWithParam<BrokenHouse> { };

TEST_P(HouseLayoutBrokenTest, NamesTheFileTheEntryAndTheField)
{
    const BrokenHouse& broken = GetParam();
    TempFolder folder("house-layout");
    std::string text = ReadText(ResourceRoot::File("content/house.json"));
    size_t at = text.find(broken.find);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, broken.find.size(), broken.replace);
    std::ofstream(folder.File("house.json")) << text;

    try {
        LoadHouseLayout(folder.Path().string(), RealContent());
        FAIL() << "the broken house loaded";
    } catch (const ContentError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("house.json"), std::string::npos) << message;
        EXPECT_NE(message.find(broken.expected), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HouseLayoutBrokenTest,
    testing::Values(
        BrokenHouse { "\"Room_Chair\"", "\"Room_Chiar\"", "field \"item\": unknown ItemType name \"Room_Chiar\"" },
        BrokenHouse { "\"currentState\": \"Trash\"", "\"currentState\": \"Dirty\"", "field \"currentState\"" },
        BrokenHouse { "\"Quest_Room_2\"", "\"Quest_Room_9\"", "field \"setQuest\"" },
        BrokenHouse { "\"id\": 1", "\"id\": 0", "duplicate slot id" },
        BrokenHouse { "\"builder\": \"Floor\"", "\"builder\": \"Roof\"", "field \"builder\"" }));

}
