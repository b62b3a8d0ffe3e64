/*
 * Tests the way from a tap on a locked living room's unlock button to an opened room with its
 * rewards paid. The fixture builds the room and both popups, and most tests set the player's means
 * through Prepare and then invoke the click events of the views. The unlock popup judges the
 * requirements and offers its button; pressing it pays, opens the room and shows the new-area
 * popup, whose button then reveals the first set. The outcome is read from the player, stage,
 * inventory and craft tracker as well as from the views, so a popup that looks right but changes
 * nothing still fails.
 */
#include "HouseFixture.h"

#include "content/UnLockRoomRewardTable.h"
#include "house/LivingRoomMilestoneSink.h"
#include "house/UI_RoomUnLockButton.h"
#include "house/UI_UnlockRoomPopup.h"
#include "house/UI_UnlockRoomRequirementItem.h"
#include "player/RewardAcceter.h"
#include "player/UI_NewAreaOpen.h"
#include "player/UI_RewardItem.h"
#include "ui/popup/OnOffShower.h"

#include <gtest/gtest.h>

namespace {

using State = FurnitureState;

// Keeps the balance at the moment of the call, so a test can tell whether the milestone went out
// before or after the price was taken.
struct MilestoneSpy : LivingRoomMilestoneSink {
    // Must be set before the first call, since TrackOpenLivingRoom reads through it unchecked; the
    // fixture's constructor does that.
    PlayerResource* resource = nullptr;
    int sent = 0;
    // No test sets a balance of -1, so a milestone that was not sent cannot be mistaken for one
    // sent with 0 coins left.
    int moneyWhenSent = -1;

    void TrackOpenLivingRoom() override
    {
        ++sent;
        moneyWhenSent = resource->money;
    }
};

// A locked living room of one set of one slot, behind a lock cover asking
// for 1500 coins, one key and level 5; the unlock popup, the new-area popup
// and the room's unlock button as the game builds them.
class RoomUnlockingTest : protected HouseFixture, public testing::Test {
protected:
    // Fills the tables and the layout first, because the room and the popups are built from them,
    // and attaches the spy and the listener last, because they need the finished objects.
    RoomUnlockingTest()
    {
        coin = Coin();
        key = Item(ItemType::Key);
        wool = Item(ItemType::Wool);
        // The wool row of the new-area popup is checked against this name.
        wool->itemName = "양털";
        itemTable.Table.insert(itemTable.Table.end(), { coin, key, wool });
        content.craftTableTextTable.table = { { CraftTableType::Wool_WorkBench, "양털 작업대" },
            { CraftTableType::Soil_WorkBench, "흙 작업대" } };
        sofa = FurnitureItem(ItemType::LivingRoom_Sofa_S);

        RoomLayout& room = layout.rooms.emplace_back();
        room.roomType = RoomType::LivingRoom;
        room.name = "거실";
        room.wallSprite = "livingroom_wall_shabby";
        room.floorSprite = "livingroom_floor_shabby";
        room.anchor = { 20, -4, 0 };
        room.roomSize = { 6, 6, 0 };
        room.hasLockCover = true;
        room.lockCoverAt = { 23, -1, 0 };
        room.lockCoverSprite = "lock_cover";
        // Items and amounts pair up by position, coin with 1500 and key with 1, and level 5
        // follows. The popup shows them in the same order as rows 0, 1 and 2.
        room.requirement = { { coin, key }, { 1500, 1 }, 5 };
        SetLayout& set = room.sets.emplace_back();
        // The slot starts deactivated and turns to trash when its set opens, which is the state
        // the unlocking test looks for.
        set.furnitures.push_back(SlotOf({ sofa, State::DeActivated, State::Trash, 1, 10 }, 0, { 21, -4, 0 }));

        // Two workbenches and one pool stage make three rewards, one fewer than the rows the
        // new-area popup has.
        rewards.Table.push_back({ RoomType::LivingRoom, {}, {},
            { CraftTableType::Wool_WorkBench, CraftTableType::Soil_WorkBench }, { ItemPoolStage::Wool } });

        scene.BeginAssembly();
        // The leading :: picks the free function and not a BuildRoom inherited from the fixture.
        livingRoom = ::BuildRoom(house, content, layout, room, *stage);
        GameObject* canvas = scene.CreateObject("UnlockCanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        BuildRoomUnlocking(house, layout, *canvas, *canvas, *ui, rewards,
            *player->gameObject->GetComponent<RewardAcceter>(), *stage);
        LinkFeatures(scene.Root());
        scene.EndAssembly();
        popup = ui->unlockRoomPopup;
        newArea = popup->newAreaPopup;
        // front() needs a button in the tree, so this lookup has to follow the building steps
        // above.
        unlockButton = scene.Root().GetComponentsInChildren<UI_RoomUnLockButton>(true).front();
        spy.resource = resource;
        // The popup is given the spy's address; the spy is a fixture member and so lasts for the
        // whole test body.
        popup->analytics = &spy;
        stageChanges = player->OnChangeItemPoolStage.AddListener([this] { ++poolStageEvents; });
    }

    // Money and level are assigned outright, while keys go in through the inventory; a count of 0
    // skips that call and leaves the player without a key. Tests that use this call it before the
    // popup opens, so the rows are judged on these values.
    void Prepare(int money, int keys, int level)
    {
        resource->money = money;
        if (keys > 0)
            inventory->PutItemInInventory(key, keys);
        player->level = level;
    }

    // Reads the button's own active flag, which says nothing about whether the popup around it is
    // open. Tests check the popup separately.
    bool UnlockOffered() const { return popup->button->gameObject->ActiveSelf(); }

    ItemSO* coin = nullptr;
    ItemSO* key = nullptr;
    ItemSO* wool = nullptr;
    ItemSO* sofa = nullptr;
    // BuildRoomUnlocking is handed this very table, so a test may change it after the popups are
    // built.
    UnLockRoomRewardTable rewards;
    Room* livingRoom = nullptr;
    UI_UnlockRoomPopup* popup = nullptr;
    UI_NewAreaOpen* newArea = nullptr;
    UI_RoomUnLockButton* unlockButton = nullptr;
    MilestoneSpy spy;
    int poolStageEvents = 0;
    // Declared after the counter its listener raises, and so destroyed before it.
    Subscription stageChanges;
};

// What the player has, then the verdict expected for each row in the popup's order: coin, key,
// level.
struct RequirementCase {
    const char* name;
    int money;
    int keys;
    int level;
    bool coinMet;
    bool keyMet;
    bool levelMet;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RequirementCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const RequirementCase& entry, std::ostream* out)
{
    *out << entry.name;
}

class RequirementRowsTest : public RoomUnlockingTest, public testing::WithParamInterface<RequirementCase> { };

// Opens the popup once and derives each expectation from the three flags. With 1499 coins, for
// example, row 0 must be unmet and rows 1 and 2 met, so the unlock is not offered.
TEST_P(RequirementRowsTest, EachRowIsMarkedAndTheUnlockIsOfferedOnlyWhenAllAreMet)
{
    const RequirementCase& entry = GetParam();
    Prepare(entry.money, entry.keys, entry.level);
    unlockButton->button->onClick.Invoke();

    // An assertion and not an expectation, since the row checks below mean nothing while the popup
    // is closed.
    ASSERT_TRUE(popup->popup->ActiveSelf());
    const bool expected[] = { entry.coinMet, entry.keyMet, entry.levelMet };
    for (size_t row = 0; row < 3; ++row) {
        UI_UnlockRoomRequirementItem* item = popup->items[row];
        EXPECT_EQ(item->GetSatisfied(), expected[row]) << "row " << row;
        // Both pictures are checked, so a row that shows its met and unmet marks together fails as
        // well.
        EXPECT_EQ(item->onOffShower->onObjects.front()->ActiveSelf(), expected[row]) << "row " << row;
        EXPECT_EQ(item->onOffShower->offObjects.front()->ActiveSelf(), !expected[row]) << "row " << row;
    }
    const bool all = entry.coinMet && entry.keyMet && entry.levelMet;
    EXPECT_EQ(UnlockOffered(), all);
    EXPECT_EQ(popup->onOffShower->offObjects.front()->ActiveSelf(), !all);
    // The rows show what the room asks for and not what the player holds: KeyMissing has 5000
    // coins and level 8, yet 1500 and 5 are expected.
    EXPECT_EQ(popup->items[0]->amount->text, "1500");
    EXPECT_EQ(popup->items[1]->nameText->text, key->itemName);
    EXPECT_EQ(popup->items[2]->amount->text, "5");
}

// AllMet sits exactly on each limit, so having just enough must count as met. Each other case
// fails one row alone, and KeyMissing adds spare coins and levels to show that a surplus does not
// make up for another row. The entry names become test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(RoomUnlocking, RequirementRowsTest,
    testing::Values(RequirementCase { "AllMet", 1500, 1, 5, true, true, true },
        RequirementCase { "LevelOneShort", 1500, 1, 4, true, true, false },
        RequirementCase { "CoinsShort", 1499, 1, 5, false, true, true },
        RequirementCase { "KeyMissing", 5000, 0, 8, true, false, true }),
    [](const testing::TestParamInfo<RequirementCase>& info) { return std::string(info.param.name); });

// Follows one unlock through both popups. The slot's state and its visibility are checked apart,
// because the set opens at once but stays hidden until the second popup is accepted.
TEST_F(RoomUnlockingTest, UnlockingTakesTheCoinsKeepsTheKeyOpensTheRoomAndItsFirstSet)
{
    Prepare(1500, 1, 5);
    unlockButton->button->onClick.Invoke();
    // The click event is invoked directly and not by a tap on screen, so the test first makes sure
    // that the button is offered.
    ASSERT_TRUE(UnlockOffered());
    popup->button->onClick.Invoke();

    EXPECT_EQ(spy.sent, 1);
    EXPECT_EQ(spy.moneyWhenSent, 1500) << "the milestone goes before the price is paid";
    EXPECT_EQ(resource->money, 0);
    // The key is a condition and not a price: 1500 coins less 1500 leaves 0, while the one key
    // stays.
    EXPECT_EQ(inventory->GetNumberOfItem(key), 1);
    EXPECT_TRUE(livingRoom->isActivated);
    EXPECT_FALSE(livingRoom->LockState->ActiveSelf());
    EXPECT_FALSE(popup->popup->ActiveSelf());
    EXPECT_TRUE(newArea->newAreaPopup->ActiveSelf());
    EXPECT_EQ(newArea->areaText->text, "거실");
    EXPECT_EQ(stage->currentRoomType, RoomType::LivingRoom);
    EXPECT_EQ(stage->currenSetIndex, 0);
    EXPECT_EQ(player->itemPoolStage, ItemPoolStage::Wool);
    // The stage moves from Wood to Wool, and listeners must hear of it exactly once.
    EXPECT_EQ(poolStageEvents, 1);
    ChallengeFurniture* slot = Slot(*livingRoom, 0, 0);
    EXPECT_EQ(slot->currentState, State::Trash) << "the first set opens with the popup";
    EXPECT_FALSE(slot->trashManager->gameObject->ActiveSelf()) << "and shows once the popup is accepted";

    newArea->button->onClick.Invoke();
    // The reveal runs over frames, so time has to pass before the slot shows.
    Step(0.1f);
    EXPECT_FALSE(newArea->newAreaPopup->ActiveSelf());
    EXPECT_TRUE(slot->trashManager->gameObject->ActiveSelf());
    EXPECT_FALSE(unlockButton->gameObject->ActiveSelf()) << "the button goes with the lock cover";
}

// Checks the same rewards twice, first as rows in the popup and then as workbenches in the
// tracker, since a row could be shown without being paid.
TEST_F(RoomUnlockingTest, TheNewAreaPopupShowsBothWorkbenchesThenOneWoolRowAndPaysThem)
{
    Prepare(1500, 1, 5);
    unlockButton->button->onClick.Invoke();
    popup->button->onClick.Invoke();

    const std::vector<UI_RewardItem*>& rows = newArea->rewardItems;
    // The popup has four rows for three rewards. The workbenches come first in table order, the
    // wool row follows, and the spare fourth row must be hidden.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->amountText->text, "양털 작업대");
    EXPECT_EQ(rows[1]->amountText->text, "흙 작업대");
    EXPECT_EQ(rows[0]->itemCategory, ItemCategory::CraftTable);
    EXPECT_EQ(rows[2]->amountText->text, "양털");
    EXPECT_EQ(rows[2]->itemCategory, ItemCategory::Inventory);
    EXPECT_TRUE(rows[2]->gameObject->ActiveSelf());
    EXPECT_FALSE(rows[3]->gameObject->ActiveSelf());
    EXPECT_FALSE(newArea->noRewardNotice->ActiveSelf());
    // Gathers the types so that the whole list is compared at once, order included. The wood
    // workbench was there before the unlock, so the two paid ones come after it.
    std::vector<CraftTableType> activated;
    for (const CraftTableState& state : craftTracker->craftTableStates)
        activated.push_back(state.craftType);
    EXPECT_EQ(activated,
        (std::vector<CraftTableType> { CraftTableType::Wood_WorkBench, CraftTableType::Wool_WorkBench,
            CraftTableType::Soil_WorkBench }));
}

// Calls Show directly, without an unlock, to test the popup alone. One workbench and the Wood
// stage are what the player starts with, so finding them unchanged proves that nothing was paid.
TEST_F(RoomUnlockingTest, ARoomWithoutARewardRowSaysSoAndPaysNothing)
{
    rewards.Table.clear();
    newArea->Show(RoomType::LivingRoom);
    for (UI_RewardItem* row : newArea->rewardItems)
        EXPECT_FALSE(row->gameObject->ActiveSelf());
    EXPECT_TRUE(newArea->noRewardNotice->ActiveSelf());
    EXPECT_EQ(craftTracker->craftTableStates.size(), 1u);
    EXPECT_EQ(player->itemPoolStage, ItemPoolStage::Wood);
}

// Tries both ways into the popup with every requirement met, so only edit mode can be what keeps
// it closed. The last tap, with the mode off, proves that the cover does open the popup.
TEST_F(RoomUnlockingTest, EditModeIgnoresTheUnlockButtonAndTheLockCover)
{
    Prepare(1500, 1, 5);
    EditModeOnOffManager::Instance->isEditMode = true;
    unlockButton->button->onClick.Invoke();
    unlockButton->coverButton->onClick.Invoke();
    EXPECT_FALSE(popup->popup->ActiveSelf());

    EditModeOnOffManager::Instance->isEditMode = false;
    unlockButton->coverButton->onClick.Invoke();
    EXPECT_TRUE(popup->popup->ActiveSelf()) << "a tap on the cover explains what the room needs";
}

// The player meets all three requirements, so the missing row alone must keep the unlock from
// being offered.
TEST_F(RoomUnlockingTest, AMissingItemRowIsLoggedAndTheUnlockStaysOff)
{
    Prepare(1500, 1, 5);
    popup->items[0] = nullptr;
    unlockButton->button->onClick.Invoke();
    EXPECT_TRUE(Log::Contains("Null"));
    EXPECT_FALSE(UnlockOffered());
}

// Calls UnLockRoom without a tap on the unlock button first, so the popup has no room to act on.
// Price, room and milestone must all stay untouched, even though the player could pay.
TEST_F(RoomUnlockingTest, UnlockingWithNothingRememberedDoesNothing)
{
    Prepare(1500, 1, 5);
    popup->UnLockRoom();
    EXPECT_EQ(resource->money, 1500);
    EXPECT_FALSE(livingRoom->isActivated);
    EXPECT_EQ(spy.sent, 0);
}

} // namespace
