/*
 * Checks experience and levels, the money balance, and the rewards paid for levels and rooms.
 * UpdateExp announces the gain; the player's own check answers that event, raises the level,
 * clears the experience and announces the reset in turn, so events nest. Loading writes the same
 * fields without events. The reward tests fill a table row or a reward object first, call
 * GetReward, and then read the results from the player, resource, inventory and craft tracker. The
 * table row of a level has the index level - 1.
 */
#include "PlayerFixture.h"

#include "player/LevelRewardAccepter.h"
#include "player/RewardAcceter.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

namespace {

struct ExpCase {
    const char* name;
    int level;
    int exp;
    int gain;
    int expectedLevel;
    int expectedExp;
    // A level-up gives two: one for the gain and one for the reset to zero.
    int expChangedEvents;
    int levelUps;
};

void PrintTo(const ExpCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExpGainTest : public testing::TestWithParam<ExpCase> { };

// Thresholds of the fixture: level 1 needs 50, every later level 100.
TEST_P(ExpGainTest, LevelRisesAtTheThresholdAndDropsTheExcess)
{
    const ExpCase& c = GetParam();
    PlayerFixture f;
    // The starting state is set before the listeners are added, so only the gain is counted.
    f.player->level = c.level;
    f.player->exp = c.exp;
    int expChanged = 0;
    int levelUps = 0;
    auto expListener = f.player->OnExpChanged.AddListener([&] { ++expChanged; });
    auto levelUpListener = f.player->OnLevelUp.AddListener([&] { ++levelUps; });

    f.player->UpdateExp(c.gain);

    EXPECT_EQ(f.player->level, c.expectedLevel);
    EXPECT_EQ(f.player->exp, c.expectedExp);
    EXPECT_EQ(expChanged, c.expChangedEvents);
    EXPECT_EQ(levelUps, c.levelUps);
}

// At level 2, 90 + 30 = 120 passes 100 and the extra 20 is lost. A gain of 1000 climbs one level
// only, because the experience is reset to 0 before the next check. Level 8 is the top, where a
// gain changes nothing and raises no event. INT_MAX - 10 + 100 must not wrap to a negative sum,
// which would miss the threshold.
INSTANTIATE_TEST_SUITE_P(Player, ExpGainTest,
    testing::Values(ExpCase { "BelowThreshold", 1, 0, 49, 1, 49, 1, 0 },
        ExpCase { "ExactlyAtThreshold", 1, 0, 50, 2, 0, 2, 1 },
        ExpCase { "OverThresholdLosesTheRest", 2, 90, 30, 3, 0, 2, 1 },
        ExpCase { "HugeGainIsStillOneStep", 1, 0, 1000, 2, 0, 2, 1 },
        ExpCase { "SeventhToEighth", 7, 99, 1, 8, 0, 2, 1 },
        ExpCase { "AtMaxLevelNothingHappens", 8, 40, 30, 8, 40, 0, 0 },
        ExpCase { "NearTheIntLimitStillLevelsUp", 2, INT_MAX - 10, 100, 3, 0, 2, 1 }),
    [](const testing::TestParamInfo<ExpCase>& info) { return info.param.name; });

TEST(PlayerLevel, ZeroThresholdOfTheNextLevelLetsOneGainClimbTwoSteps)
{
    PlayerFixture f;
    // Table[1] is level 2. Reaching it resets the experience to 0, and the check on that reset
    // finds 0 enough for a threshold of 0, so the level rises again. Level 3 needs 100, which ends
    // the climb.
    f.levels.Table[1].exp = 0;
    f.player->UpdateExp(50);
    EXPECT_EQ(f.player->level, 3);
    EXPECT_EQ(f.player->exp, 0);
}

TEST(PlayerLevel, ListenersSeeTheRaisedLevelAndTheSoilStageAtLevelThree)
{
    PlayerFixture f;
    f.player->level = 2;
    std::vector<std::string> seen;
    // Reads the player at the moment of the event, so each line shows which fields were already
    // updated.
    auto snapshot = [&](const char* event) {
        seen.push_back(std::string(event) + " level " + std::to_string(f.player->level) + " exp "
            + std::to_string(f.player->exp) + " stage " + std::string(EnumToName(f.player->itemPoolStage)));
    };
    auto expListener = f.player->OnExpChanged.AddListener([&] { snapshot("exp"); });
    auto levelUpListener = f.player->OnLevelUp.AddListener([&] { snapshot("levelUp"); });
    auto stageListener = f.player->OnChangeItemPoolStage.AddListener([&] { snapshot("stage"); });

    // The expected order shows the nesting: the reset event, the level-up, the stage change, and
    // last the event of the gain itself. The stage turns to Soil only after the level-up listener
    // has run, hence Wood in the second line.
    f.player->UpdateExp(100);

    // The player's own check runs first, so even the outer experience event,
    // delivered after the level-up, shows the new level.
    std::vector<std::string> expected { "exp level 3 exp 0 stage Wood", "levelUp level 3 exp 0 stage Wood",
        "stage level 3 exp 0 stage Soil", "exp level 3 exp 0 stage Soil" };
    EXPECT_EQ(seen, expected);
}

TEST(PlayerLevel, OtherLevelsLeaveThePoolStageAlone)
{
    PlayerFixture f;
    f.player->itemPoolStage = ItemPoolStage::Wool;
    int stageEvents = 0;
    auto stageListener = f.player->OnChangeItemPoolStage.AddListener([&] { ++stageEvents; });
    f.player->UpdateExp(50);
    // Skips the arrival at level 3, where the stage would become Soil. The first level-up left the
    // experience at 0, so 100 is just enough for level 4.
    f.player->level = 3;
    f.player->UpdateExp(100);
    EXPECT_EQ(f.player->level, 4);
    EXPECT_EQ(f.player->itemPoolStage, ItemPoolStage::Wool);
    EXPECT_EQ(stageEvents, 0);
}

TEST(PlayerLevel, LoadingSetsEverythingQuietly)
{
    PlayerFixture f;
    int events = 0;
    auto expListener = f.player->OnExpChanged.AddListener([&] { ++events; });
    auto levelUpListener = f.player->OnLevelUp.AddListener([&] { ++events; });
    auto moneyListener = f.resource->onMoneyChanged.AddListener([&] { ++events; });
    PlayerInfo info;
    info.level = 5;
    info.exp = 150; // above the threshold: loading does not level up
    // OnBoard2 keeps its default, so the checks below also show that the three flags are not mixed
    // up.
    info.OnBoard1 = true;
    info.OnBoard3 = true;
    info.itemPoolStage = ItemPoolStage::Wool;

    f.player->LoadAndApply(info);
    f.resource->LoadAndApply(700, 3);

    EXPECT_EQ(events, 0);
    EXPECT_EQ(f.player->level, 5);
    EXPECT_EQ(f.player->exp, 150);
    EXPECT_TRUE(f.player->onboard1);
    EXPECT_FALSE(f.player->onboard2);
    EXPECT_TRUE(f.player->onboard3);
    EXPECT_EQ(f.player->itemPoolStage, ItemPoolStage::Wool);
    EXPECT_EQ(f.resource->money, 700);
    EXPECT_EQ(f.resource->gem, 3);
}

TEST(PlayerMoney, SpendingIsANegativeAddAndEveryChangeIsAnnounced)
{
    PlayerFixture f;
    std::vector<int> balances;
    auto moneyListener = f.resource->onMoneyChanged.AddListener([&] { balances.push_back(f.resource->money); });
    f.resource->UpdateMoney(15);
    // 15 - 40 = -25: the balance may go below zero, so a caller that must not overspend has to
    // check first.
    f.resource->UpdateMoney(-40);
    EXPECT_EQ(balances, std::vector<int>({ 15, -25 }));
}

struct MoneyCase {
    const char* name;
    int balance;
    int change;
    int expected;
};

void PrintTo(const MoneyCase& c, std::ostream* out)
{
    *out << c.name;
}

class MoneyLimitTest : public testing::TestWithParam<MoneyCase> { };

// A wrapped balance would be saved, so the sum stops at the int limits.
TEST_P(MoneyLimitTest, TheBalanceStopsAtTheIntLimitsInsteadOfWrapping)
{
    const MoneyCase& c = GetParam();
    PlayerFixture f;
    f.resource->money = c.balance;
    int events = 0;
    auto moneyListener = f.resource->onMoneyChanged.AddListener([&] { ++events; });

    f.resource->UpdateMoney(c.change);

    EXPECT_EQ(f.resource->money, c.expected);
    // The event comes even when the balance is already at its limit and does not move, as in
    // CoinAtTheTop.
    EXPECT_EQ(events, 1);
}

// INT_MIN + 5 - 40 would pass the bottom, so it stops at INT_MIN. The last case shows that only
// the sum is limited: from INT_MAX, a spend of 40 is taken in full.
INSTANTIATE_TEST_SUITE_P(PlayerMoney, MoneyLimitTest,
    testing::Values(MoneyCase { "CoinAtTheTop", INT_MAX, 18, INT_MAX },
        MoneyCase { "CoinJustBelowTheTop", INT_MAX - 5, 18, INT_MAX },
        MoneyCase { "SpendingAtTheBottom", INT_MIN + 5, -40, INT_MIN },
        MoneyCase { "SpendingFromTheTopStillSpends", INT_MAX, -40, INT_MAX - 40 }),
    [](const testing::TestParamInfo<MoneyCase>& info) { return info.param.name; });

struct LevelRewardFixture : PlayerFixture {
    LevelRewardAccepter* accepter = nullptr;
    RecipeSO soilChair;
    RecipeSO woodDesk;

    LevelRewardFixture()
    {
        accepter = scene.CreateObject("LevelReward")->AddComponent<LevelRewardAccepter>();
        // Points at the fixture's own table, so GetReward sees the rows a test edits later.
        accepter->levelExpTable = &levels;
        soilChair.ItemSo = Item(ItemType::Room_Chair, ItemCategory::Inventory, InventoryCategory::Furniture, true);
        soilChair.workBenchType = CraftTableType::Soil_WorkBench;
        woodDesk.ItemSo = Item(ItemType::Room_Desk, ItemCategory::Inventory, InventoryCategory::Furniture, true);
        woodDesk.workBenchType = CraftTableType::Wood_WorkBench;
        // Only the wood workbench starts active, so a wood recipe has a place to go and a soil
        // recipe has none until its workbench is activated.
        craftTracker->ActivateCraft(CraftTableType::Wood_WorkBench);
    }
};

TEST(LevelReward, CoinsGoToTheBalanceItemsToTheInventoryThenRecipesThenWorkbenches)
{
    LevelRewardFixture f;
    const ItemSO* board = f.Item(ItemType::Board);
    LevelExpAndReward& row = f.levels.Table[2];
    row.levelReward_Items = { { f.Coin(), 500 }, { board, 2 } };
    row.levelReward_Recipes = { { &f.woodDesk }, { &f.soilChair } };
    row.levelReward_WorkBench = { { CraftTableType::Soil_WorkBench } };
    int moneyEvents = 0;
    auto moneyListener = f.resource->onMoneyChanged.AddListener([&] { ++moneyEvents; });

    f.accepter->GetReward(3);

    EXPECT_EQ(f.resource->money, 500);
    EXPECT_EQ(moneyEvents, 1);
    // The coin leaves no inventory entry, so the board is the only one.
    EXPECT_EQ(f.inventory->inventoryItems.size(), 1u);
    EXPECT_EQ(f.inventory->GetNumberOfItem(board), 2);
    ASSERT_EQ(f.craftTracker->craftTableStates.size(), 2u);
    // The workbench stores the recipe as the type of the item it makes. Index 0 is the wood
    // workbench, activated first by the fixture.
    EXPECT_EQ(f.craftTracker->craftTableStates[0].recipeContainer, std::vector<ItemType>({ ItemType::Room_Desk }));
    // The soil recipe came before its workbench, so it found no workbench to go to.
    EXPECT_EQ(f.craftTracker->craftTableStates[1].craftType, CraftTableType::Soil_WorkBench);
    EXPECT_TRUE(f.craftTracker->craftTableStates[1].recipeContainer.empty());
    EXPECT_EQ(f.accepter->levelReward_WorkBenches.size(), 1u);
}

TEST(LevelReward, AMissingRowPaysNothing)
{
    LevelRewardFixture f;
    f.accepter->GetReward(9);
    EXPECT_EQ(f.resource->money, 0);
    // The one state left is the fixture's wood workbench, so nothing was added.
    EXPECT_EQ(f.craftTracker->craftTableStates.size(), 1u);
    EXPECT_TRUE(Log::Contains("level 9 has no row"));
}

TEST(RoomReward, TheLastStageStaysWithoutAnEventAndWorkbenchesActivate)
{
    PlayerFixture f;
    RewardAcceter* accepter = f.scene.CreateObject("RoomReward")->AddComponent<RewardAcceter>();
    int stageEvents = 0;
    auto stageListener = f.player->OnChangeItemPoolStage.AddListener([&] { ++stageEvents; });
    RoomReward reward;
    // The list is taken in order, so Wool overrides Soil. Unlike the change at level 3, this one
    // raises no stage event.
    reward.reward_ItemPools = { ItemPoolStage::Soil, ItemPoolStage::Wool };
    reward.reward_WorkBenches = { CraftTableType::Wool_WorkBench };

    accepter->GetReward(reward);

    EXPECT_EQ(f.player->itemPoolStage, ItemPoolStage::Wool);
    EXPECT_EQ(stageEvents, 0);
    ASSERT_EQ(f.craftTracker->craftTableStates.size(), 1u);
    EXPECT_EQ(f.craftTracker->craftTableStates[0].craftType, CraftTableType::Wool_WorkBench);
    EXPECT_TRUE(f.craftTracker->craftTableStates[0].activated);
}

} // namespace
