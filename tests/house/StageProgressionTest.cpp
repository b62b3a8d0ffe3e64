/*
 * Tests how the furniture sets of a room follow one another: slots are placed and end, the stage
 * moves to the next set, that set is locked, and a level-up opens it. Tests drive slots through
 * SetState and the stage through its two activation calls, ActivateNextSet to open a set and
 * ActivateNextSetActiopn to reveal it once accepted. The stage's set index is the state they
 * share.
 */
#include <gtest/gtest.h>

#include "HouseFixture.h"

namespace {

using State = FurnitureState;

struct StageProgressionTest : HouseFixture, testing::Test {
    // The fixture base is complete before these initialisers run, so they can call its
    // FurnitureItem.
    ItemSO* chair = FurnitureItem(ItemType::Room_Chair);
    ItemSO* desk = FurnitureItem(ItemType::Room_Desk);
    ItemSO* bed = FurnitureItem(ItemType::Room_Bed);
    ItemSO* drawer = FurnitureItem(ItemType::Room_Drawer);

    // The first set is ready to be repaired; the second waits deactivated and becomes trash when
    // it opens.
    Room* TwoSets()
    {
        return BuildRoom({ { { chair, State::Broken }, { desk, State::Broken }, { bed, State::Broken } },
            { { drawer, State::DeActivated, State::Trash, 1 } } });
    }
};

// A placed slot ends only when the slots before it have ended. So c stays placed, a ends at once,
// and placing b ends both b and the waiting c. The set index then moves from 0 to 1, a single
// step.
TEST_F(StageProgressionTest, ASetPlacedInTheOrderCABFinishesOnceAndLocksTheNextSet)
{
    Room* room = TwoSets();
    ChallengeFurniture* a = Slot(*room, 0, 0);
    ChallengeFurniture* b = Slot(*room, 0, 1);
    ChallengeFurniture* c = Slot(*room, 0, 2);
    ChallengeFurniture* next = Slot(*room, 1, 0);

    c->SetState(State::Placed);
    EXPECT_EQ(c->currentState, State::Placed);
    a->SetState(State::Placed);
    EXPECT_EQ(a->currentState, State::End);
    EXPECT_EQ(c->currentState, State::Placed);
    EXPECT_EQ(stage->currenSetIndex, 0);
    EXPECT_FALSE(next->lockCanvas->ActiveSelf());

    b->SetState(State::Placed);
    for (ChallengeFurniture* slot : { a, b, c })
        EXPECT_EQ(slot->currentState, State::End);
    EXPECT_EQ(stage->currenSetIndex, 1);
    EXPECT_EQ(next->currentState, State::Locked);
    EXPECT_TRUE(next->lockCanvas->ActiveSelf());
}

// Finishing the only set moves the index to 1, past the end of the room's sets, and both
// activation calls must cope with that.
TEST_F(StageProgressionTest, TheLastSetOfARoomLocksNothingAndTheNextLevelUpOpensNothing)
{
    Room* room = BuildRoom({ { { chair, State::Broken } } });
    Slot(*room, 0, 0)->SetState(State::Placed);
    EXPECT_EQ(stage->currenSetIndex, 1);
    stage->ActivateNextSet();
    stage->ActivateNextSetActiopn();
    Step(1);
    EXPECT_EQ(Slot(*room, 0, 0)->currentState, State::End);
}

// Opening changes the states at once, but the pictures wait for acceptance. The first shows in the
// first frame and the others follow at about 0.5, 1 and 1.5 seconds, so the counts are 1, then 2,
// then 4 after some 1.52 seconds.
TEST_F(StageProgressionTest, ALevelUpOpensTheSetAndAcceptingRevealsItsSlotsHalfASecondApart)
{
    Room* room = BuildRoom(
        { { { chair, State::DeActivated, State::Broken }, { desk, State::DeActivated, State::Broken },
            { bed, State::DeActivated, State::Broken }, { drawer, State::DeActivated, State::Broken } } });
    stage->ActivateNextSet();
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(Slot(*room, 0, index)->currentState, State::Broken);
        EXPECT_FALSE(Slot(*room, 0, index)->brokenFurniture->gameObject->ActiveSelf()) << "shown before acceptance";
    }
    stage->ActivateNextSetActiopn();
    auto shown = [&] {
        int count = 0;
        for (int index = 0; index < 4; ++index)
            count += Slot(*room, 0, index)->brokenFurniture->gameObject->ActiveSelf() ? 1 : 0;
        return count;
    };
    Step(1.0f / 60);
    EXPECT_EQ(shown(), 1);
    Step(0.5f);
    EXPECT_EQ(shown(), 2);
    Step(1.0f);
    EXPECT_EQ(shown(), 4);
}

TEST_F(StageProgressionTest, ARoomWithoutSetsOpensNothingAndSaysSo)
{
    BuildRoom({});
    stage->rooms.back()->roomType = RoomType::LivingRoom;
    // A leftover index from another room, which must return to 0 even though there is no set to
    // open.
    stage->currenSetIndex = 3;
    stage->ActivateNextRoomSet(RoomType::LivingRoom);
    EXPECT_TRUE(Log::Contains("There is no set"));
    EXPECT_EQ(stage->currentRoomType, RoomType::LivingRoom);
    EXPECT_EQ(stage->currenSetIndex, 0);
}

TEST_F(StageProgressionTest, TheLockNoticeNamesTheSetsLevelAndGoesWhenTheSlotOpens)
{
    Room* room = TwoSets();
    ChallengeFurniture* slot = Slot(*room, 1, 0);
    // Locks the second set directly, so the first need not be finished.
    room->setContainer[1].MakeLockStateFurnitureInThisSet();
    slot->lockButton->onClick.Invoke();
    UI_SetLockAlarm* notice = ui->UI_SetLockAlarm;
    ASSERT_TRUE(notice->IsActive());
    EXPECT_EQ(notice->alramText->text, "레벨 3\n필요");

    slot->SetState(State::Trash);
    slot->ActionForState();
    // The notice was opened by a tap on the lock, so it must not outlast the lock.
    EXPECT_FALSE(notice->IsActive());
    EXPECT_FALSE(slot->lockCanvas->ActiveSelf());
    EXPECT_TRUE(slot->trashManager->gameObject->ActiveSelf());
    EXPECT_TRUE(slot->brokenFurniture->gameObject->ActiveSelf());
    EXPECT_FALSE(slot->brokenFurniture->alarm->ActiveSelf()) << "no repair button under trash";
}

} // namespace
