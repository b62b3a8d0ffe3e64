/*
 * Pins down how the content lookups behave on small tables built by hand, without reading content
 * files. The cases are the edges that callers depend on: unknown names and numbers, missing rows,
 * duplicates, rows out of order and definitions that are equal but distinct. Depending on the
 * table, a missing entry gives a null pointer, an empty list or an empty row.
 */
#include <gtest/gtest.h>

#include <utility>

#include "content/ContentEnums.h"
#include "content/IntialRecipeTable.h"
#include "content/ItemTableSO.h"
#include "content/LevelExpTable.h"
#include "content/QuestSet.h"
#include "content/RecipeTableSO.h"
#include "content/UnLockRoomRewardTable.h"

TEST(ContentTables, EnumNamesRoundTripAndUnknownNamesGiveNothing)
{
    EXPECT_EQ(EnumFromName<ItemType>("LivingRoom_Light"), ItemType::LivingRoom_Light);
    EXPECT_EQ(static_cast<int>(ItemType::LivingRoom_Light), 4110);
    EXPECT_EQ(EnumToName(WallType::Basic_Room_Wall_Corrider), "Basic_Room_Wall_Corrider");
    EXPECT_EQ(EnumFromNumber<ItemType>(6003), ItemType::Cat);
    EXPECT_FALSE(EnumFromName<ItemType>("Room_Chiar"));
    EXPECT_FALSE(EnumFromName<ItemType>("wood"));
    // 4011 lies between valid item numbers but belongs to no member, so a range check would not be
    // enough.
    EXPECT_FALSE(EnumFromNumber<ItemType>(4011));
    // A value outside the enum gives empty text, which lets callers print it without checking
    // first.
    EXPECT_EQ(EnumToName(static_cast<QuestBehavior>(42)), "");
}

TEST(ContentTables, ANewItemDefinitionIsAFloorInventoryItemMadeByCrafting)
{
    const ItemSO item;
    EXPECT_EQ(item.itemCategory, ItemCategory::Inventory);
    EXPECT_EQ(item.supplierType, Supplier::Craft);
    EXPECT_EQ(item.Size, (Vector3Int { 1, 1, 1 }));
    EXPECT_EQ(item.tileType, TileType::Floor);
}

TEST(ContentTables, ItemLookupTakesTheFirstOfTwoWithTheSameType)
{
    ItemSO first;
    first.itemType = ItemType::Wood;
    ItemSO second = first;
    const ItemTableSO table { { &first, &second } };
    // Compared by address, since the two definitions have the same content and only their place in
    // the list tells them apart.
    EXPECT_EQ(table.Get(ItemType::Wood), &first);
    EXPECT_EQ(table.Get(ItemType::Soil), nullptr);
}

TEST(ContentTables, RecipeLookupByDefinitionIsByIdentityAndByTypeIsByType)
{
    ItemSO board;
    board.itemType = ItemType::Board;
    const ItemSO anotherBoard = board;
    RecipeSO recipe;
    recipe.ItemSo = &board;
    const RecipeTableSO table { { &recipe } };
    EXPECT_EQ(table.Get(&board), &recipe);
    // The copy has the same type but another address, so the lookup by definition misses it. Code
    // that copies an ItemSO must look up by type instead.
    EXPECT_EQ(table.Get(&anotherBoard), nullptr);
    EXPECT_EQ(table.Get(ItemType::Board), &recipe);
    EXPECT_EQ(table.Get(ItemType::Stick), nullptr);
}

TEST(ContentTables, InitialRecipesOfAMissingWorkBenchAreAnEmptyList)
{
    RecipeSO stick;
    IntialRecipeTable table;
    table.initialRecipes.push_back({ CraftTableType::Wood_WorkBench, { &stick } });
    EXPECT_EQ(table.Get(CraftTableType::Wood_WorkBench).size(), 1u);
    EXPECT_TRUE(table.Get(CraftTableType::Wool_WorkBench).empty());
}

TEST(ContentTables, LevelRowsOutOfOrderAreFoundByTheirLevel)
{
    LevelExpTable table;
    // Level 2 sits last on purpose: taking the row at position level - 1 would find level 1 and
    // its 100 instead of 200.
    for (const int32_t level : { 3, 1, 2 }) {
        LevelExpAndReward row;
        row.Level = level;
        row.exp = level * 100;
        table.Table.push_back(row);
    }
    ASSERT_NE(table.Get(2), nullptr);
    EXPECT_EQ(table.Get(2)->exp, 200);
    EXPECT_EQ(table.Get(9), nullptr);
}

TEST(ContentTables, DuplicateQuestIdsFindTheEarlierUntilAutoIndexingRenumbers)
{
    QuestSet set;
    for (const auto& [id, exp] : { std::pair { 1, 10 }, std::pair { 1, 20 }, std::pair { 5, 30 } }) {
        Quest quest;
        quest.id = id;
        quest.exp = exp;
        set.quests.push_back(quest);
    }
    EXPECT_EQ(set.Get(1)->exp, 10);
    // Ids 1, 1, 5 become 1, 2, 3 in list order. The second quest can now be reached, and the old
    // id 5 no longer finds anything.
    set.AutoIndexing();
    EXPECT_EQ(set.Get(2)->exp, 20);
    EXPECT_EQ(set.Get(3)->exp, 30);
    EXPECT_EQ(set.Get(5), nullptr);
}

TEST(ContentTables, ARoomWithoutRewardRowGetsAnEmptyRow)
{
    UnLockRoomRewardTable table;
    RoomReward livingRoom;
    livingRoom.roomType = RoomType::LivingRoom;
    livingRoom.reward_WorkBenches = { CraftTableType::Wool_WorkBench };
    table.Table = { livingRoom };
    EXPECT_EQ(table.Get(RoomType::LivingRoom).reward_WorkBenches.size(), 1u);
    const RoomReward none = table.Get(RoomType::Room);
    // The empty row carries the room type that was asked for, so it can be used like a real one
    // that grants nothing.
    EXPECT_EQ(none.roomType, RoomType::Room);
    EXPECT_TRUE(none.reward_WorkBenches.empty());
    EXPECT_TRUE(none.reward_ItemPools.empty());
}
