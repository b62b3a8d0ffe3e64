/*
 * Checks how an inventory adds, spends, caps and loads item entries, and which events it raises on
 * the way. The tests change amounts through PutItemInInventory, where a negative amount spends. A
 * probe subscribes to the three inventory events and records the entry each one names, so it is
 * created after the setup calls that must not be counted. The fixture is declared before the
 * probe, which refers to the fixture's inventory.
 */
#include "PlayerFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Records each event with the entry it names, as a view would read it.
struct InventoryProbe {
    struct Seen {
        std::string event;
        // Shared ownership keeps the entry readable after the inventory has dropped it, as when
        // the last piece is spent.
        std::shared_ptr<InventoryItem> entry;
        // Copied at the time of the event, because the shared entry can change afterwards.
        int amount;
    };
    std::vector<Seen> seen;
    std::vector<Subscription> listeners;

    // The callbacks capture this and the inventory by reference, so the probe must stay where it
    // was built and the inventory must outlive the subscriptions.
    explicit InventoryProbe(Inventory& inventory)
    {
        listeners.push_back(inventory.OnInventoryAdded.AddListener([this, &inventory] {
            seen.push_back({ "added", inventory.AddTargetItem, inventory.AddTargetItem->amount });
        }));
        listeners.push_back(inventory.OnInventoryChanged.AddListener([this, &inventory] {
            seen.push_back({ "changed", inventory.updateTargetItem, inventory.updateTargetItem->amount });
        }));
        listeners.push_back(inventory.OnInventoryLoaded.AddListener([this] {
            seen.push_back({ "loaded", nullptr, 0 });
        }));
    }
};

TEST(Inventory, AddingANewItemAppendsAnEntryCopiedFromTheDefinition)
{
    PlayerFixture f;
    InventoryProbe probe(*f.inventory);
    const ItemSO* board = f.Item(ItemType::Board);
    const ItemSO* chair = f.Item(ItemType::Room_Chair, ItemCategory::Inventory, InventoryCategory::Furniture, true);

    f.inventory->PutItemInInventory(board, 3);
    f.inventory->PutItemInInventory(chair, 1);

    ASSERT_EQ(probe.seen.size(), 2u);
    EXPECT_EQ(probe.seen[0].event, "added");
    EXPECT_EQ(probe.seen[0].amount, 3);
    ASSERT_EQ(f.inventory->inventoryItems.size(), 2u);
    const InventoryItem& chairEntry = *f.inventory->inventoryItems[1];
    EXPECT_EQ(chairEntry.itemType, ItemType::Room_Chair);
    EXPECT_EQ(chairEntry.inventoryCategory, InventoryCategory::Furniture);
    EXPECT_TRUE(chairEntry.placeable);
    EXPECT_EQ(chairEntry.amount, 1);
    // AddTargetItem names the latest addition, the chair, by the same pointer the list holds.
    EXPECT_EQ(f.inventory->AddTargetItem, f.inventory->inventoryItems[1]);
}

TEST(Inventory, AddingToAHeldItemChangesTheSameEntry)
{
    PlayerFixture f;
    const ItemSO* board = f.Item(ItemType::Board);
    f.inventory->PutItemInInventory(board, 3);
    InventoryProbe probe(*f.inventory);

    f.inventory->PutItemInInventory(board, 2);

    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].event, "changed");
    EXPECT_EQ(probe.seen[0].amount, 5);
    // This compares pointers, so an equal copy of the entry would not pass.
    EXPECT_EQ(probe.seen[0].entry, f.inventory->AddTargetItem);
    EXPECT_EQ(f.inventory->inventoryItems.size(), 1u);
    EXPECT_EQ(f.inventory->GetNumberOfItem(board), 5);
}

struct SpendCase {
    const char* name;
    int held;
    // Positive here; the test negates it for the call.
    int spent;
    int expectedCount;
    bool entryRemains;
};

// GoogleTest finds this by argument type and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const SpendCase& c, std::ostream* out)
{
    *out << c.name;
}

class InventorySpendTest : public testing::TestWithParam<SpendCase> { };

TEST_P(InventorySpendTest, SpendingToZeroOrBelowRemovesTheEntryButStillNamesIt)
{
    const SpendCase& c = GetParam();
    PlayerFixture f;
    const ItemSO* wood = f.Item(ItemType::Wood);
    const ItemSO* soil = f.Item(ItemType::Soil);
    f.inventory->PutItemInInventory(wood, c.held);
    f.inventory->PutItemInInventory(soil, 1);
    InventoryProbe probe(*f.inventory);

    // The event reports the raw result while the count does not go below zero: holding 2 and
    // spending 5 records 2 - 5 = -3, yet the entry is gone and the count reads 0. Soil is there as
    // a second entry to show that the removal hits the right one.
    f.inventory->PutItemInInventory(wood, -c.spent);

    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].event, "changed");
    EXPECT_EQ(probe.seen[0].entry->itemType, ItemType::Wood);
    EXPECT_EQ(probe.seen[0].amount, c.held - c.spent);
    EXPECT_EQ(f.inventory->GetNumberOfItem(wood), c.expectedCount);
    EXPECT_EQ(f.inventory->inventoryItems.size(), c.entryRemains ? 2u : 1u);
    EXPECT_EQ(f.inventory->GetNumberOfItem(soil), 1);
}

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Inventory, InventorySpendTest,
    testing::Values(SpendCase { "SomeOfThem", 5, 2, 3, true }, SpendCase { "ExactlyAll", 5, 5, 0, false },
        SpendCase { "MoreThanHeld", 2, 5, 0, false }),
    [](const testing::TestParamInfo<SpendCase>& info) { return info.param.name; });

struct LimitCase {
    const char* name;
    int held;
    int added;
    int expectedCount;
};

void PrintTo(const LimitCase& c, std::ostream* out)
{
    *out << c.name;
}

class InventoryLimitTest : public testing::TestWithParam<LimitCase> { };

// A wrapped amount would drop the entry as spent and be saved, so it stops at the top.
TEST_P(InventoryLimitTest, AddingNearTheIntLimitStopsThereAndKeepsTheEntry)
{
    const LimitCase& c = GetParam();
    PlayerFixture f;
    const ItemSO* wood = f.Item(ItemType::Wood);
    f.inventory->PutItemInInventory(wood, c.held);

    // With INT_MAX - 3 held, adding 3 lands exactly on INT_MAX, and adding 1000 is cut to the same
    // value.
    f.inventory->PutItemInInventory(wood, c.added);

    EXPECT_EQ(f.inventory->GetNumberOfItem(wood), c.expectedCount);
    ASSERT_EQ(f.inventory->inventoryItems.size(), 1u);
    EXPECT_EQ(f.inventory->inventoryItems[0]->amount, c.expectedCount);
}

INSTANTIATE_TEST_SUITE_P(Inventory, InventoryLimitTest,
    testing::Values(LimitCase { "OneMoreAtTheTop", INT_MAX, 1, INT_MAX },
        LimitCase { "ManyMoreJustBelowTheTop", INT_MAX - 3, 1000, INT_MAX },
        LimitCase { "ExactlyToTheTop", INT_MAX - 3, 3, INT_MAX }),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

TEST(Inventory, SpendingAnItemNotHeldAddsNothingButStillRecountsDeliveries)
{
    PlayerFixture f;
    const ItemSO* glass = f.Item(ItemType::Glass);
    QuestSet set;
    set.quests = { Quest { 1, QuestType::Main, QuestBehavior::Deliver, glass, {}, {}, 2, 10, {} } };
    f.questTracker->AddQuestSet(&set);
    InventoryProbe probe(*f.inventory);
    int questUpdates = 0;
    // Subscribed after the quest set is added, so only the two calls below are counted.
    auto questListener = f.questTracker->OnQuestUpdated.AddListener([&] { ++questUpdates; });

    // Neither a negative nor a zero amount creates an entry or raises an inventory event, yet each
    // call makes the quest tracker announce one update.
    f.inventory->PutItemInInventory(glass, -1);
    f.inventory->PutItemInInventory(glass, 0);

    EXPECT_TRUE(probe.seen.empty());
    EXPECT_TRUE(f.inventory->inventoryItems.empty());
    EXPECT_EQ(questUpdates, 2);
}

TEST(Inventory, LoadingAdoptsTheListInOrderAndAnnouncesOnlyTheLoad)
{
    PlayerFixture f;
    f.inventory->PutItemInInventory(f.Item(ItemType::Apple), 4);
    InventoryProbe probe(*f.inventory);
    std::vector<InventoryItem> saved { { ItemType::Stick, InventoryCategory::Ingredient, 2, false },
        { ItemType::Room_Bed, InventoryCategory::Furniture, 1, true } };

    // The apples put in earlier must vanish: loading replaces the list and does not merge into it.
    f.inventory->LoadAndApply(saved);

    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].event, "loaded");
    ASSERT_EQ(f.inventory->inventoryItems.size(), 2u);
    EXPECT_EQ(f.inventory->inventoryItems[0]->itemType, ItemType::Stick);
    EXPECT_EQ(f.inventory->inventoryItems[1]->amount, 1);
    EXPECT_EQ(f.inventory->GetNumberOfItem(f.Item(ItemType::Apple)), 0);
    // A definition is matched by item type, not by identity.
    EXPECT_EQ(f.inventory->GetNumberOfItem(f.Item(ItemType::Stick)), 2);
    // Capture gives back plain values in list order, so the bed is again the second record.
    std::vector<InventoryItem> records = f.inventory->Capture();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].itemType, ItemType::Room_Bed);
    EXPECT_TRUE(records[1].placeable);
}

} // namespace
