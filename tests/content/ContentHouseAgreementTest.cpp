#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/LoadContent.h"
#include "platform/storage/ResourceRoot.h"

namespace {

namespace fs = std::filesystem;

// The trash objects that a slot of the house layout shows once its set is open.
size_t TrashOnceOpen(const nlohmann::json& slot)
{
    const bool startsWithTrash = slot.value("originState", "") == "Trash" || slot.value("currentState", "") == "Trash";
    return startsWithTrash && slot.contains("trash") ? slot["trash"].size() : 0;
}

}

// The house layout is written apart from the tables; these are the two things in it
// that can make a quest impossible: the furniture of each set and its trash.
TEST(ContentHouseAgreement, EachSetHoldsItsFurnitureAndEnoughTrashForItsCleanQuests)
{
    const fs::path house = ResourceRoot::File("content/house.json");
    if (!fs::exists(house)) {
        GTEST_SKIP() << "no house layout yet";
    }
    const ContentDatabase content = LoadContent(ResourceRoot::File("content"));
    std::ifstream stream(house);
    const auto layout = nlohmann::json::parse(stream);
    int checkedSets = 0;
    for (const auto& room : layout.at("rooms")) {
        for (const auto& set : room.at("sets")) {
            const std::string questName = set.at("setQuest");
            SCOPED_TRACE(questName);
            const auto questType = EnumFromName<QuestSetType>(questName);
            ASSERT_TRUE(questType);
            std::vector<std::string> items;
            size_t trash = 0;
            for (const auto& slot : set.at("furnitures")) {
                items.push_back(slot.at("item"));
                trash += TrashOnceOpen(slot);
            }
            std::vector<std::string> planned;
            for (const ItemSO* item : content.furnitureSetTable.Get(static_cast<int32_t>(*questType) + 1)->furnitures) {
                planned.emplace_back(EnumToName(item->itemType));
            }
            EXPECT_EQ(items, planned);
            for (const Quest& quest : content.questSetTable.Get(*questType)->quests) {
                if (quest.behavior == QuestBehavior::Clean) {
                    EXPECT_LE(static_cast<size_t>(quest.required), trash) << "clean quest " << quest.id;
                }
            }
            ++checkedSets;
        }
    }
    EXPECT_EQ(checkedSets, 7);
}
