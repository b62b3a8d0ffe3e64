/*
 * Tests how the quest tracker counts progress and how a finished quest is claimed. A QuestFixture
 * owns a quest set; Start hands it to the tracker, and reports sent to the tracker then move the
 * running quests and raise OnQuestUpdated, which the fixture logs. Two parameterised suites cover
 * which report moves which quest and what happens near the top of int, and single tests cover
 * starting, replacing and loading a set. ClaimFixture carries on to the claim, whose effects are
 * read from the inventory, the resource and the player.
 */
#include "player/PlayerFixture.h"

#include "quest/QuestClaim.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <ostream>
#include <vector>

namespace {

// Builds one quest definition. The target is null for a quest without an item, and a quest pays
// nothing unless exp or rewards are given.
Quest MakeQuest(int id, QuestType type, QuestBehavior behavior, const ItemSO* target, int required, int exp = 0,
    std::vector<Reward_Item> rewards = {})
{
    return Quest { .id = id,
        .type = type,
        .behavior = behavior,
        .targetSO = target,
        .required = required,
        .exp = exp,
        .questReward_Items = std::move(rewards) };
}

// A tracker with a quest set and a log of every progress event.
struct QuestFixture : PlayerFixture {
    // The tracker is given this set's address, and a running quest's questSO can point into
    // quests. Fill the vector before Start and do not let it grow afterwards, or those pointers
    // could be left behind.
    QuestSet set;
    const ItemSO* wood = Item(ItemType::Wood);
    const ItemSO* board = Item(ItemType::Board);
    std::vector<std::pair<int, int>> updates; // (idInSet, currentAmount) per OnQuestUpdated
    Subscription updatedListener;

    QuestFixture()
    {
        set.questSetType = QuestSetType::Quest_Room_1;
        set.QuestName = "방 정리";
        // The event passes no arguments: the quest that moved is read from updatedQuest while the
        // event runs. The callback keeps this, so the subscription is a member and ends with the
        // fixture.
        updatedListener = questTracker->OnQuestUpdated.AddListener([this] {
            updates.emplace_back(questTracker->updatedQuest->idInSet, questTracker->updatedQuest->currentAmount);
        });
    }

    void Start() { questTracker->AddQuestSet(&set); }

    // Searches the main quests, then the sub quests, of the tracker's current set, and returns
    // null when the id is in neither. Claimed quests and those of a replaced set can no longer be
    // found here, so a test that still needs one takes the shared pointer beforehand.
    std::shared_ptr<PlayerQuestState> Running(int id)
    {
        for (auto* list : { &questTracker->mainQuests(), &questTracker->subQuests() }) {
            for (const auto& quest : *list) {
                if (quest->idInSet == id)
                    return quest;
            }
        }
        return nullptr;
    }

    // A quest without a running state is left out rather than given 0, so a lost quest makes the
    // comparison with a full map fail.
    std::map<int, int> Amounts()
    {
        std::map<int, int> amounts;
        for (const Quest& quest : set.quests) {
            if (auto running = Running(quest.id))
                amounts[quest.id] = running->currentAmount;
        }
        return amounts;
    }
};

struct ReportCase {
    const char* name;
    QuestBehavior behavior;
    // False reports the board instead, which no quest in this test asks for.
    bool onWood;
    int amount;
    // Holds just the quests the report must touch, by id, with their new counts; an empty map
    // means that no quest may move.
    std::map<int, int> expected;
};

// gtest finds this overload through the argument's namespace and prints the case's name instead of
// its bytes.
void PrintTo(const ReportCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuestReportTest : public testing::TestWithParam<ReportCase> { };

// One quest per behaviour, all on wood except the ones without an item: which
// report moves which quest, and by how much.
TEST_P(QuestReportTest, EachBehaviourCountsOnlyItsOwnQuestsOnThatItem)
{
    const ReportCase& c = GetParam();
    QuestFixture f;
    const QuestBehavior behaviors[] = { QuestBehavior::Craft, QuestBehavior::Obtain, QuestBehavior::Deliver,
        QuestBehavior::Repair, QuestBehavior::Buy, QuestBehavior::Clean, QuestBehavior::AchieveLevel,
        QuestBehavior::Learn, QuestBehavior::ActiveRoom, QuestBehavior::ActiveWorkBench };
    // Ids follow the order of the behaviours from 1, so Craft is 1, Obtain 2 and Deliver 3. The
    // expected maps of the cases use these numbers, so the array cannot be reordered alone. Odd
    // ids become main quests and even ones sub quests, which covers both lists.
    int id = 0;
    for (QuestBehavior behavior : behaviors) {
        ++id;
        f.set.quests.push_back(MakeQuest(id, id % 2 ? QuestType::Main : QuestType::Sub, behavior, f.wood, 5));
    }
    // The wood is held before the set starts, so the delivery quest, id 3, begins at 4 while the
    // others begin at 0.
    f.inventory->LoadAndApply({ { ItemType::Wood, InventoryCategory::Ingredient, 4, false } });
    f.Start();
    std::map<int, int> expected { { 1, 0 }, { 2, 0 }, { 3, 4 }, { 4, 0 }, { 5, 0 }, { 6, 0 }, { 7, 0 }, { 8, 0 },
        { 9, 0 }, { 10, 0 } };
    for (const auto& [questId, amount] : c.expected)
        expected[questId] = amount;
    // Drops whatever the start has logged, so the size checked below counts only events raised by
    // the report.
    f.updates.clear();

    f.questTracker->CheckQuestByBehavior(c.behavior, c.onWood ? f.wood : f.board, c.amount);

    EXPECT_EQ(f.Amounts(), expected);
    // One event for each quest the report touches. In the delivery case the count is 4 before and
    // after, and the event is expected all the same.
    EXPECT_EQ(f.updates.size(), c.expected.size());
}

// Obtain reports 3 and its quest goes from 0 to 3. Deliver reports 1 and its quest stays at 4, not
// 5, because the held count replaces the old one instead of the reported amount being added.
INSTANTIATE_TEST_SUITE_P(PlayerQuestTracker, QuestReportTest,
    testing::Values(ReportCase { "CraftAdds", QuestBehavior::Craft, true, 1, { { 1, 1 } } },
        ReportCase { "ObtainAddsTheWorth", QuestBehavior::Obtain, true, 3, { { 2, 3 } } },
        ReportCase { "DeliverSetsTheInventoryCount", QuestBehavior::Deliver, true, 1, { { 3, 4 } } },
        ReportCase { "RepairAdds", QuestBehavior::Repair, true, 1, { { 4, 1 } } },
        ReportCase { "BuyAdds", QuestBehavior::Buy, true, 2, { { 5, 2 } } },
        ReportCase { "CleanIsNotCountedHere", QuestBehavior::Clean, true, 1, {} },
        ReportCase { "AchieveLevelNeverCounts", QuestBehavior::AchieveLevel, true, 1, {} },
        ReportCase { "LearnAdds", QuestBehavior::Learn, true, 1, { { 8, 1 } } },
        ReportCase { "ActiveRoomNeverCounts", QuestBehavior::ActiveRoom, true, 1, {} },
        ReportCase { "ActiveWorkBenchNeverCounts", QuestBehavior::ActiveWorkBench, true, 1, {} },
        ReportCase { "AnotherItemMovesNothing", QuestBehavior::Craft, false, 1, {} }),
    [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

struct CountLimitCase {
    const char* name;
    QuestBehavior behavior;
    int start;
    // Has no effect in the Clean case, whose report carries no amount.
    int reported;
};

void PrintTo(const CountLimitCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuestCountLimitTest : public testing::TestWithParam<CountLimitCase> { };

// A wrapped count would turn a completed quest back into an open one and be saved.
TEST_P(QuestCountLimitTest, ACountNearTheIntLimitStopsThereAndStaysCompleted)
{
    const CountLimitCase& c = GetParam();
    QuestFixture f;
    // The requirement is INT_MAX itself, so a count that stopped even one short of the limit would
    // leave the quest open.
    f.set.quests = { MakeQuest(1, QuestType::Main, c.behavior, f.wood, INT_MAX) };
    f.Start();
    // Sets the count alone; IsCompleted has to come from the report that follows.
    f.Running(1)->currentAmount = c.start;

    // Cleaning has its own entry point without item or amount, since CheckQuestByBehavior does not
    // count Clean.
    if (c.behavior == QuestBehavior::Clean)
        f.questTracker->CheckQuestClean(c.behavior);
    else
        f.questTracker->CheckQuestByBehavior(c.behavior, f.wood, c.reported);

    EXPECT_EQ(f.Running(1)->currentAmount, INT_MAX);
    EXPECT_TRUE(f.Running(1)->IsCompleted);
}

// INT_MAX - 1 plus 1000 would pass the limit and must land on INT_MAX. From INT_MAX, even a report
// of 1 must change nothing.
INSTANTIATE_TEST_SUITE_P(PlayerQuestTracker, QuestCountLimitTest,
    testing::Values(CountLimitCase { "ObtainAtTheTop", QuestBehavior::Obtain, INT_MAX, 3 },
        CountLimitCase { "ObtainJustBelowTheTop", QuestBehavior::Obtain, INT_MAX - 1, 1000 },
        CountLimitCase { "CraftAtTheTop", QuestBehavior::Craft, INT_MAX, 1 },
        CountLimitCase { "CleanAtTheTop", QuestBehavior::Clean, INT_MAX, 1 }),
    [](const testing::TestParamInfo<CountLimitCase>& info) { return info.param.name; });

TEST(PlayerQuestTracker, StartingASetSortsQuestsAndStartsDeliveriesAtTheHeldCount)
{
    QuestFixture f;
    f.set.quests = { MakeQuest(1, QuestType::Main, QuestBehavior::Deliver, f.wood, 5),
        MakeQuest(2, QuestType::Sub, QuestBehavior::Craft, f.board, 1),
        MakeQuest(3, QuestType::Main, QuestBehavior::Clean, nullptr, 2) };
    f.inventory->LoadAndApply({ { ItemType::Wood, InventoryCategory::Ingredient, 7, false } });
    int added = 0;
    auto addedListener = f.questTracker->OnQuestAdded.AddListener([&] { ++added; });

    f.Start();

    const QuestSetState& state = *f.questTracker->currentQuestSetState;
    EXPECT_EQ(state.questSetType, QuestSetType::Quest_Room_1);
    EXPECT_EQ(state.name, "방 정리");
    EXPECT_FALSE(state.cleared);
    // Stops the test when a list has the wrong length, because the lines below index into it.
    ASSERT_EQ(state.mainQuests.size(), 2u);
    ASSERT_EQ(state.subQuests.size(), 1u);
    // The main list keeps the set's order with the sub quest taken out, ids 1 and 3, so index 1
    // holds id 3.
    EXPECT_EQ(state.mainQuests[1]->idInSet, 3);
    EXPECT_TRUE(state.mainQuests[0]->newQuest);
    // One event stands for the whole set of three quests.
    EXPECT_EQ(added, 1);
    // 7 wood for a delivery of 5: completed at once; spending 3 drops it back.
    EXPECT_EQ(f.Running(1)->currentAmount, 7);
    EXPECT_TRUE(f.Running(1)->IsCompleted);
    // No report is sent here: the change in the inventory is enough to make the delivery count
    // again, 7 - 3 = 4, which is below 5.
    f.inventory->PutItemInInventory(f.wood, -3);
    EXPECT_EQ(f.Running(1)->currentAmount, 4);
    EXPECT_FALSE(f.Running(1)->IsCompleted);
}

TEST(PlayerQuestTracker, CleaningAdvancesEveryCleanQuestMainThenSub)
{
    QuestFixture f;
    // The sub quest has the lower id and is defined first, so the order expected below, 2 and then
    // 1, can come only from the main list being walked before the sub list.
    f.set.quests = { MakeQuest(1, QuestType::Sub, QuestBehavior::Clean, nullptr, 1),
        MakeQuest(2, QuestType::Main, QuestBehavior::Clean, nullptr, 3),
        MakeQuest(3, QuestType::Main, QuestBehavior::Craft, f.wood, 1) };
    f.Start();

    f.questTracker->CheckQuestClean(QuestBehavior::Clean);
    // This call moves nothing, not even the craft quest: progress on crafts needs an item and goes
    // through CheckQuestByBehavior.
    f.questTracker->CheckQuestClean(QuestBehavior::Craft);

    EXPECT_EQ(f.updates, (std::vector<std::pair<int, int>> { { 2, 1 }, { 1, 1 } }));
    EXPECT_TRUE(f.Running(1)->IsCompleted);
    EXPECT_FALSE(f.Running(2)->IsCompleted);
}

TEST(PlayerQuestTracker, ProgressIsNotCappedAndTwoMatchingQuestsBothMove)
{
    QuestFixture f;
    f.set.quests = { MakeQuest(1, QuestType::Main, QuestBehavior::Obtain, f.wood, 2),
        MakeQuest(2, QuestType::Sub, QuestBehavior::Obtain, f.wood, 10) };
    f.Start();

    // Each matching quest gets the full 3. The first ends at 3 although it needs 2, and the second
    // also gets 3 rather than what the first left over.
    f.questTracker->CheckQuestByBehavior(QuestBehavior::Obtain, f.wood, 3);

    EXPECT_EQ(f.updates, (std::vector<std::pair<int, int>> { { 1, 3 }, { 2, 3 } }));
    EXPECT_TRUE(f.Running(1)->IsCompleted);
    EXPECT_FALSE(f.Running(2)->IsCompleted);
}

TEST(PlayerQuestTracker, ANewSetDiscardsTheUnclaimedQuestsOfTheOldOne)
{
    QuestFixture f;
    f.set.quests = { MakeQuest(1, QuestType::Main, QuestBehavior::Craft, f.wood, 1) };
    f.Start();
    // Keeps the old quest readable after the tracker has let go of its set.
    auto old = f.Running(1);
    f.questTracker->CheckQuestByBehavior(QuestBehavior::Craft, f.wood, 1);
    QuestSet next;
    next.questSetType = QuestSetType::Quest_Room_2;
    next.quests = { MakeQuest(1, QuestType::Sub, QuestBehavior::Craft, f.wood, 4) };

    f.questTracker->AddQuestSet(&next);
    // The same behaviour and item as before: the new quest moves to 1, while the old one must stay
    // at 1 and not reach 2.
    f.questTracker->CheckQuestByBehavior(QuestBehavior::Craft, f.wood, 1);

    EXPECT_EQ(f.questTracker->currentQuestSetState->questSetType, QuestSetType::Quest_Room_2);
    EXPECT_TRUE(f.questTracker->mainQuests().empty());
    EXPECT_EQ(f.questTracker->subQuests()[0]->currentAmount, 1);
    EXPECT_EQ(old->currentAmount, 1);
}

TEST(PlayerQuestTracker, LoadingRelinksDefinitionsByIdAndResyncsDeliveries)
{
    QuestFixture f;
    f.set.quests = { MakeQuest(1, QuestType::Main, QuestBehavior::Deliver, f.wood, 5),
        MakeQuest(2, QuestType::Sub, QuestBehavior::Buy, f.board, 2) };
    QuestSetTable table;
    table.Table = { &f.set };
    // Has to be in place before Apply, which finds the definitions of the saved set through this
    // table.
    f.questTracker->questSetTable = &table;
    auto saved = std::make_shared<QuestSetState>(QuestSetType::Quest_Room_1, "방 정리");
    // A saved quest knows its id but not its definition, so questSO starts as null and Apply has
    // to fill it.
    auto delivery = std::make_shared<PlayerQuestState>(1, nullptr);
    // This count is out of date: 6 wood are held, so loading must replace the 1 with 6, which also
    // completes the delivery of 5.
    delivery->currentAmount = 1;
    auto buy = std::make_shared<PlayerQuestState>(2, nullptr);
    buy->currentAmount = 1;
    // A quest that has just started has newQuest set, so false here shows that loading keeps the
    // saved value.
    buy->newQuest = false;
    saved->mainQuests = { delivery };
    saved->subQuests = { buy };
    // The inventory is loaded ahead of the quests because the deliveries take their counts from
    // it.
    f.inventory->LoadAndApply({ { ItemType::Wood, InventoryCategory::Ingredient, 6, false } });
    int loaded = 0;
    auto loadedListener = f.questTracker->OnQuestLoaded.AddListener([&] { ++loaded; });

    // The state is put in place first, and Apply then works on these same objects, so the pointers
    // held by the test see the result.
    f.questTracker->currentQuestSetState = saved;
    f.questTracker->Apply();

    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(delivery->questSO, &f.set.quests[0]);
    EXPECT_EQ(buy->questSO, &f.set.quests[1]);
    EXPECT_EQ(delivery->currentAmount, 6);
    EXPECT_TRUE(delivery->IsCompleted);
    // Purchases cannot be counted again from the inventory, so the saved progress stays.
    EXPECT_EQ(buy->currentAmount, 1);
    EXPECT_FALSE(buy->newQuest);
}

// Claiming in the board's order: deliveries hand their items over, rewards are
// paid, the quest leaves its list and the set is cleared with its last quest.
struct ClaimFixture : QuestFixture {
    const ItemSO* coin = Coin();
    const ItemSO* stick = Item(ItemType::Stick);

    ClaimFixture()
    {
        set.quests = { MakeQuest(1, QuestType::Main, QuestBehavior::Deliver, wood, 5, 30,
                           { { coin, 120 }, { stick, 2 } }),
            MakeQuest(2, QuestType::Sub, QuestBehavior::Craft, board, 1, 60) };
        // With 8 wood for a delivery of 5, quest 1 is complete from the start and can be claimed
        // without a report. Quest 2 is completed only once a craft of the board is reported.
        inventory->LoadAndApply({ { ItemType::Wood, InventoryCategory::Ingredient, 8, false } });
        Start();
    }

    // The id must belong to a running quest. The local shared pointer keeps that quest alive while
    // it is taken out of the tracker's list.
    void Claim(int id)
    {
        auto quest = Running(id);
        QuestClaim::QuestCompleteAction(*quest);
        QuestClaim::ProcessCompleted(*questTracker, quest);
    }
};

TEST(QuestClaimTest, ADeliveryTakesItsItemsAndPaysCoinsItemsAndExperience)
{
    ClaimFixture f;
    f.Claim(1);
    // 8 held less 5 delivered leaves 3.
    EXPECT_EQ(f.inventory->GetNumberOfItem(f.wood), 3);
    EXPECT_EQ(f.resource->money, 120);
    EXPECT_EQ(f.inventory->GetNumberOfItem(f.stick), 2);
    // Coins are paid into the resource's money and leave no entry in the inventory.
    EXPECT_EQ(f.inventory->GetNumberOfItem(f.coin), 0);
    EXPECT_EQ(f.player->exp, 30);
    EXPECT_TRUE(f.questTracker->mainQuests().empty());
    // A sub quest remains, so the set is not cleared yet.
    EXPECT_FALSE(f.questTracker->currentQuestSetState->cleared);
}

TEST(QuestClaimTest, TheLastClaimClearsTheSetAndItsExperienceCanLevelUp)
{
    ClaimFixture f;
    f.questTracker->CheckQuestByBehavior(QuestBehavior::Craft, f.board, 1);
    f.Claim(1);
    f.Claim(2);
    EXPECT_TRUE(f.questTracker->currentQuestSetState->cleared);
    EXPECT_TRUE(f.questTracker->IsCurrentQuestAllCleared());
    // 30 + 60 experience passes level 1's threshold of 50; the rest is lost.
    EXPECT_EQ(f.player->level, 2);
    EXPECT_EQ(f.player->exp, 0);
}

TEST(QuestClaimTest, AQuestOfAnEarlierSetStillPaysButLeavesTheNewSetAlone)
{
    ClaimFixture f;
    // Taken before the set is replaced, as the new set has no quest 2 for Running to find.
    auto old = f.Running(2);
    QuestSet next;
    next.quests = { MakeQuest(1, QuestType::Sub, QuestBehavior::Buy, f.board, 1) };
    f.questTracker->AddQuestSet(&next);

    QuestClaim::ProcessCompleted(*f.questTracker, old);

    // The old quest pays 60 experience, which passes level 1's threshold of 50: the level becomes
    // 2 and exp goes back to 0.
    EXPECT_EQ(f.player->exp, 0);
    EXPECT_EQ(f.player->level, 2);
    // The new set's one quest is still there and unclaimed, so the set cannot count as cleared.
    EXPECT_EQ(f.questTracker->subQuests().size(), 1u);
    EXPECT_FALSE(f.questTracker->currentQuestSetState->cleared);
}

} // namespace
