/*
 * Holds the shipped content files to rules that span several tables: items with pictures and
 * recipes, furniture sets, quest experience and the art manifest. The tests read one database
 * loaded on first use, so pointers taken from different tables can be compared by address. Number
 * ranges of ItemType decide what is furniture and which room it belongs to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "content/LoadContent.h"
#include "platform/storage/ResourceRoot.h"

namespace {

// The static database lives until the program ends, so references and pointers into it stay valid
// across tests. If loading throws, the next call tries again.
const ContentDatabase& Content()
{
    static const ContentDatabase content = LoadContent(ResourceRoot::File("content"));
    return content;
}

bool IsFurniture(ItemType type)
{
    // Furniture owns the numbers 4000 to 4999, and the living room the part from 4100.
    // LivingRoom_Light, 4110, is therefore in both ranges.
    const auto number = static_cast<int32_t>(type);
    return number >= 4000 && number < 5000;
}

bool IsLivingRoomFurniture(ItemType type)
{
    return static_cast<int32_t>(type) >= 4100 && static_cast<int32_t>(type) < 5000;
}

// The quest set that arrives with furniture set number SET (1 to 7).
const QuestSet& QuestSetOf(int32_t set)
{
    // Set number 1 becomes quest set type 0 and number 7 becomes type 6.
    const QuestSet* quests = Content().questSetTable.Get(static_cast<QuestSetType>(set - 1));
    EXPECT_NE(quests, nullptr);
    return *quests;
}

}

TEST(ContentRealFiles, DefineEveryItemWithItsOwnPicture)
{
    for (const auto& [type, name] : EnumTraits<ItemType>::members) {
        if (type == ItemType::None) {
            continue;
        }
        const ItemSO* item = Content().itemTable.Get(type);
        ASSERT_NE(item, nullptr) << name;
        // The picture key must equal the enum member's name exactly, so renaming one without the
        // other fails here.
        EXPECT_EQ(item->sprite, name);
        EXPECT_FALSE(item->itemName.empty()) << name;
        if (IsFurniture(type)) {
            EXPECT_EQ(item->inventoryCartegory, InventoryCategory::Furniture) << name;
            EXPECT_NE(Content().recipeTable.Get(item), nullptr) << name;
        }
    }
    const ItemSO* coin = Content().itemTable.Get(ItemType::Coin);
    EXPECT_EQ(coin->itemCategory, ItemCategory::Coin);
    EXPECT_EQ(coin->sprites, (std::vector<std::string> { "Coin_2", "Coin_3", "Coin_4" }));
}

TEST(ContentRealFiles, PutEveryFurnitureInOneSetOfItsRoom)
{
    const auto& sets = Content().furnitureSetTable.Table;
    ASSERT_EQ(sets.size(), 7u);
    std::multiset<ItemType> placed;
    for (int32_t number = 1; number <= 7; ++number) {
        const FurnitureSet* set = Content().furnitureSetTable.Get(number);
        ASSERT_NE(set, nullptr) << number;
        for (const ItemSO* item : set->furnitures) {
            // Both sides are booleans, so this works in two directions: sets 1 to 4 may hold no
            // living room furniture, and sets 5 to 7 may hold nothing else.
            EXPECT_EQ(IsLivingRoomFurniture(item->itemType), number >= 5) << EnumToName(item->itemType);
            placed.insert(item->itemType);
        }
    }
    for (const ItemSO& item : Content().items) {
        if (IsFurniture(item.itemType)) {
            // The multiset keeps repeats, so a count of 0 means the piece was left out and 2 means
            // that it was placed twice.
            EXPECT_EQ(placed.count(item.itemType), 1u) << EnumToName(item.itemType);
        }
    }
}

// The level-up opens the next set, so it must not come before the current set is
// finished: each threshold is the whole experience of its quest set, which holds
// one repair quest per furniture of the set.
TEST(ContentRealFiles, LevelUpNeedsEveryQuestOfTheSetIncludingEachRepair)
{
    for (int32_t number = 1; number <= 7; ++number) {
        const QuestSet& quests = QuestSetOf(number);
        int32_t exp = 0;
        std::multiset<const ItemSO*> repaired;
        for (const Quest& quest : quests.quests) {
            exp += quest.exp;
            if (quest.behavior == QuestBehavior::Repair) {
                repaired.insert(quest.targetSO);
            }
        }
        // The sum takes in quests of every behaviour, not only repairs. Quests worth 10, 20 and 30
        // need a threshold of exactly 60 in the row with the set's number.
        EXPECT_EQ(Content().levelExpTable.Get(number)->exp, exp) << quests.QuestName;
        const auto& furnitures = Content().furnitureSetTable.Get(number)->furnitures;
        // Comparing multisets ignores the order of quests and furniture but still catches a piece
        // repaired twice or not at all.
        EXPECT_EQ(repaired, std::multiset<const ItemSO*>(furnitures.begin(), furnitures.end())) << quests.QuestName;
    }
}

TEST(ContentRealFiles, NameOnlyPicturesThatTheArtManifestHolds)
{
    std::ifstream stream(ResourceRoot::File("art/manifest.json"));
    const auto manifest = nlohmann::json::parse(stream);
    std::vector<std::string> keys;
    for (const ItemSO& item : Content().items) {
        keys.push_back(item.sprite);
        keys.insert(keys.end(), item.sprites.begin(), item.sprites.end());
        // An empty BrokenSprite means that the item has no broken picture, so it must not be
        // looked up. The main sprite gets no such exception.
        if (!item.BrokenSprite.empty()) {
            keys.push_back(item.BrokenSprite);
        }
    }
    const UIImageTableSO& images = Content().uiImageTable;
    for (const WorkBenchSprite& bench : images.workBenchSpriteTable) {
        keys.push_back(bench.sprite);
    }
    keys.insert(keys.end(),
        { images.levelSprite, images.expSprite, images.RecipeSprite, images.RoomSprite, images.CleanSprite,
            images.randomImage });
    for (const WallSO& wall : Content().wallStyles) {
        keys.push_back(wall.sprite);
    }
    for (const FloorSO& floor : Content().floorStyles) {
        keys.push_back(floor.sprite);
    }
    for (const std::string& key : keys) {
        // Expecting rather than asserting lets one run report each missing picture.
        EXPECT_TRUE(manifest.contains(key)) << key;
    }
}
