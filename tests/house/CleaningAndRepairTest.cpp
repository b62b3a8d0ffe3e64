/*
 * Drives the slots of a small house through their states, from Trash over Broken to Placed or End,
 * by invoking the same button events a player's tap would. Each fixture makes its items first,
 * then a room from them, then takes the slot out of that room. A test sets the coins and items,
 * lets the slot show its state with ActionForState, clicks, and steps time until the effect has
 * played. Checks placed before the step look at what a click changes at once; checks after it look
 * at what waits for the effect.
 */
#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "house/CloseFixPopup.h"
#include "house/UI_FurnitureBuildItem.h"
#include "onboarding/OnBoardManager.h"

namespace {

using State = FurnitureState;

// The members are initialised in the order they are declared, after the HouseFixture base has
// built the house. Keep chair before room, room before slot and slot before trash, because each is
// built from the one above it.
struct CleaningTest : HouseFixture, testing::Test {
    ItemSO* chair = FurnitureItem(ItemType::Room_Chair);
    // One set with one slot: three pieces of trash at 30 coins a payment, so the whole slot costs
    // 90.
    Room* room = BuildRoom({ { { chair, State::Trash, State::Trash, 3, 30 } } });
    ChallengeFurniture* slot = Slot(*room, 0, 0);
    TrashManager* trash = slot->trashManager;

    void Show()
    {
        // The room is built without its slot acting on its state. This call makes the slot show
        // it, and the single frame after it lets the components update once before a test looks.
        slot->ActionForState();
        Step(1.0f / 60);
    }

    // Taps the clean button, then the popup's button; the effect plays out.
    void PayOnce()
    {
        trash->button->onClick.Invoke();
        ui->UI_CleanTrash->CleanButton->onClick.Invoke();
        Step(3);
    }
};

TEST_F(CleaningTest, ThreeTrashObjectsAreCleanedForThreePaymentsThenTheSlotIsBroken)
{
    // Enough for three payments of 30 with 10 left over, so a fourth charge or a wrong price would
    // show in the balance.
    resource->money = 100;
    Show();
    EXPECT_EQ(trash->image->sprite, "clean_button_on");
    for (int paid = 1; paid <= 3; ++paid) {
        trash->button->onClick.Invoke();
        EXPECT_EQ(ui->UI_CleanTrash->costText->text, "30");
        ui->UI_CleanTrash->CleanButton->onClick.Invoke();
        // The balance runs 70, 40, 10. It and the index are read before time moves, so both must
        // change in the click itself and not when the effect ends.
        EXPECT_EQ(resource->money, 100 - 30 * paid);
        EXPECT_EQ(trash->trashIdx, paid);
        Step(3);
        EXPECT_FALSE(trash->trashObejcts[paid - 1]->gameObject->ActiveSelf());
        // After the first and second payment the button moves over the next piece, trashObejcts[1]
        // and then [2]. After the third there is no next piece, so the branch is skipped.
        if (paid < 3) {
            EXPECT_EQ(slot->currentState, State::Trash);
            EXPECT_TRUE(trash->alarm->ActiveSelf());
            EXPECT_FLOAT_EQ(trash->buttonObject->Position().x, trash->trashObejcts[paid]->Position().x);
        }
    }
    EXPECT_EQ(slot->currentState, State::Broken);
    EXPECT_FALSE(trash->gameObject->ActiveSelf());
    EXPECT_TRUE(slot->brokenFurniture->gameObject->ActiveSelf());
    EXPECT_TRUE(slot->brokenFurniture->alarm->ActiveSelf());
    EXPECT_TRUE(player->onboard1);
}

TEST_F(CleaningTest, TheLastPaymentSetsBrokenAtOnceButShowsItWhenTheEffectEnds)
{
    resource->money = 90;
    // Two of the three pieces count as cleaned, so one payment takes the index to 3 and finishes
    // the slot.
    trash->trashIdx = 2;
    Show();
    trash->button->onClick.Invoke();
    ui->UI_CleanTrash->CleanButton->onClick.Invoke();
    // No frame has run since the click. Anything that reads the state during the effect therefore
    // finds Broken while the trash object is still on view.
    EXPECT_EQ(slot->currentState, State::Broken);
    EXPECT_TRUE(trash->gameObject->ActiveSelf());
    Step(3);
    EXPECT_FALSE(trash->gameObject->ActiveSelf());
}

TEST_F(CleaningTest, OneCoinShortOpensTheMissingCoinsPopupAndChangesNothing)
{
    resource->money = 29;
    Show();
    EXPECT_EQ(trash->image->sprite, "clean_button_off");
    // The look follows the balance within a second.
    resource->money = 30;
    // 1.05 seconds is 63 frames, just past the one second the button may take to notice the new
    // balance.
    Step(1.05f);
    EXPECT_EQ(trash->image->sprite, "clean_button_on");

    // No step follows this change, so the button still looks payable while the balance is one
    // short. The payment has to check the coins themselves and cannot rely on the picture.
    resource->money = 29;
    trash->button->onClick.Invoke();
    ui->UI_CleanTrash->CleanButton->onClick.Invoke();
    EXPECT_TRUE(noCoinObject->ActiveSelf());
    // The cleaning popup stays open beneath the missing-coins popup, unlike the repair dialogue,
    // which closes in the same case.
    EXPECT_TRUE(ui->UI_CleanTrash->popup->ActiveSelf());
    EXPECT_EQ(resource->money, 29);
    EXPECT_EQ(trash->trashIdx, 0);
}

TEST_F(CleaningTest, ALoadedIndexKeepsTheCleanedTrashAwayAndTheButtonOverTheNext)
{
    // The 2 is the saved trash index: pieces 0 and 1 are gone and piece 2 is next. Show is not
    // called here, so applying the save must by itself bring the pieces and the button up to date.
    ChallengeFurnitureState saved { 0, State::Trash, 2 };
    room->ApplyActivatedSaveData({ SetState { 0, { saved } } });
    EXPECT_FALSE(trash->trashObejcts[0]->gameObject->ActiveSelf());
    EXPECT_FALSE(trash->trashObejcts[1]->gameObject->ActiveSelf());
    EXPECT_TRUE(trash->trashObejcts[2]->gameObject->ActiveSelf());
    EXPECT_FLOAT_EQ(trash->buttonObject->Position().x, trash->trashObejcts[2]->Position().x);
}

TEST_F(CleaningTest, ThePopupWithoutTrashOnlySaysSo)
{
    // No slot has opened the popup, so it has no trash to clean. The press must end in a log line
    // and not in a crash.
    ui->UI_CleanTrash->CleanTrashButton();
    EXPECT_TRUE(Log::Contains("Current Trash Is null"));
}

struct RepairTest : HouseFixture, testing::Test {
    ItemSO* wood = Item(ItemType::Wood);
    ItemSO* soil = Item(ItemType::Soil);
    // The desk asks for 2 wood, 1 soil and 100 coins to be held; the tests below stand exactly on
    // or one below these limits.
    ItemSO* desk = FurnitureItem(ItemType::Room_Desk, { { wood, 2 }, { soil, 1 } }, 100);
    ItemSO* floorItem = FurnitureItem(ItemType::Room_Floor);
    // The floor shares the set with the desk and starts Broken too, so repairing one of them
    // leaves the set unfinished.
    Room* room = BuildRoom(
        { { { desk, State::Broken }, { floorItem, State::Broken, State::Broken, 0, 0, FloorType::Basic_RoomFloor } } });
    ChallengeFurniture* slot = Slot(*room, 0, 0);
    BrokenFurniture* broken = slot->brokenFurniture;
    UI_FurnitureBuild* dialogue = ui->UI_FurnitureBuild;

    void Hold(int woods, int soils, int coins)
    {
        // The items and coins are in place before the slot shows its state, so the repair button
        // can take the right look from the start.
        inventory->PutItemInInventory(wood, woods);
        inventory->PutItemInInventory(soil, soils);
        resource->money = coins;
        slot->ActionForState();
        Step(1.0f / 60);
    }
};

TEST_F(RepairTest, RepairingTakesOneUnitOfEachIngredientAndNoCoins)
{
    Hold(3, 1, 100);
    EXPECT_EQ(broken->buttonImage->sprite, "repair_button_on");
    broken->button->onClick.Invoke();
    ASSERT_TRUE(dialogue->popup->IsActive());
    EXPECT_EQ(dialogue->moneyText->text, "100");
    dialogue->MakeButton->onClick.Invoke();

    EXPECT_FALSE(dialogue->popup->IsActive());
    // One wood is taken although the recipe asks for 2: 3 - 1 = 2. The recipe's amounts and coins
    // are what the player must hold, not what the repair costs.
    EXPECT_EQ(inventory->GetNumberOfItem(wood), 2);
    EXPECT_EQ(inventory->GetNumberOfItem(soil), 0);
    EXPECT_EQ(resource->money, 100);
    // Placed, and at once End: it stands ahead of the set's unfinished floor.
    EXPECT_EQ(slot->currentState, State::End);
    ASSERT_EQ(player->playerFurnitures.size(), 1u);
    EXPECT_EQ(player->playerFurnitures[0].itemType, ItemType::Room_Desk);
    // The true includes inactive objects in the search. Without it the new furniture, still hidden
    // at this point, would not be found.
    Furniture* real = furnitureHolder->GetComponentInChildren<Furniture>(true);
    ASSERT_NE(real, nullptr);
    EXPECT_FALSE(real->gameObject->ActiveSelf()) << "hidden until the effect shows it";
    Step(5);
    EXPECT_TRUE(real->gameObject->ActiveSelf());
    EXPECT_FALSE(broken->gameObject->ActiveSelf());
    EXPECT_TRUE(player->onboard2);
}

TEST_F(RepairTest, MissingCoinsOpenTheirPopupAndMissingIngredientsShowRed)
{
    Hold(3, 1, 99);
    broken->button->onClick.Invoke();
    dialogue->MakeButton->onClick.Invoke();
    EXPECT_TRUE(noCoinObject->ActiveSelf());
    EXPECT_FALSE(dialogue->popup->IsActive());
    EXPECT_EQ(inventory->GetNumberOfItem(wood), 3);
    EXPECT_EQ(slot->currentState, State::Broken);

    // A negative amount takes items away: 3 - 2 leaves 1 wood of the 2 needed. The coins are
    // topped up to 100 so that wood is the one thing missing.
    inventory->PutItemInInventory(wood, -2);
    resource->money = 100;
    broken->button->onClick.Invoke();
    UI_FurnitureBuildItem* row = dialogue->items[0];
    EXPECT_EQ(row->amountText->text, "1/2");
    EXPECT_EQ(row->amountText->color, (Color { 255, 0, 0, 255 }));
    dialogue->MakeButton->onClick.Invoke();
    EXPECT_TRUE(dialogue->popup->IsActive()) << "confirming with too little does nothing";
    EXPECT_EQ(slot->currentState, State::Broken);
    Step(1.05f);
    EXPECT_EQ(broken->buttonImage->sprite, "repair_button_off");
}

TEST_F(RepairTest, AFloorRepairChangesTheFloorAndCreatesNoFurniture)
{
    // The repair finds the new look through the floor table by floor type, so this entry must be
    // in the table before Repair runs.
    FloorSO fresh { "room_floor_fresh", FloorType::Basic_RoomFloor, "나무 마룻바닥", false };
    floorTable.Table.push_back(&fresh);
    ChallengeFurniture* floorSlot = Slot(*room, 0, 1);
    floorSlot->ActionForState();
    floorSlot->brokenFurniture->Repair();
    EXPECT_EQ(wallAndFloor->floor->sprite, "room_floor_fresh");
    EXPECT_EQ(wallAndFloor->floorType, FloorType::Basic_RoomFloor);
    // The floor stops at Placed while the desk ahead of it in the set is still Broken.
    EXPECT_EQ(floorSlot->currentState, State::Placed);
    Step(5);
    EXPECT_EQ(furnitureHolder->GetComponentInChildren<Furniture>(true), nullptr);
    EXPECT_TRUE(player->playerFurnitures.empty());
    EXPECT_FALSE(floorSlot->brokenFurniture->gameObject->ActiveSelf());
}

// The tutorial's steps that the house starts: cleaning a slot, closing the
// repair dialogue and repairing each start the step due at that moment. The
// house reaches the tutorial only through the link the assembly makes.
struct TutorialStepTest : HouseFixture, testing::Test {
    // The tutorial must be in the scene before the room is built, because BuildRoom links the
    // features it finds there. Declaring it below room would leave the house without its link.
    OnBoardManager* tutorial = AddTutorial();
    ItemSO* wood = Item(ItemType::Wood);
    ItemSO* chair = FurnitureItem(ItemType::Room_Chair, { { wood, 1 } });
    Room* room = BuildRoom({ { { chair, State::Trash, State::Trash, 1, 10 } } });
    ChallengeFurniture* slot = Slot(*room, 0, 0);

    OnBoardManager* AddTutorial()
    {
        scene.BeginAssembly();
        auto* manager = scene.CreateObject("OnBoardManager")->AddComponent<OnBoardManager>();
        manager->onboardOrder = { OnBoardType::FIX_FURNITURE, OnBoardType::STORE, OnBoardType::CRAFT };
        scene.EndAssembly();
        return manager;
    }

    // The tutorial itself moves on when a step is done; here the test does.
    void Due(OnBoardType step)
    {
        // Finds the step's place in onboardOrder, for example 2 for CRAFT. The walk has no end
        // check, so the step must be one of those listed in AddTutorial.
        tutorial->currentIdx = 0;
        while (tutorial->onboardOrder[tutorial->currentIdx] != step)
            ++tutorial->currentIdx;
    }
};

TEST_F(TutorialStepTest, CleaningClosingTheRepairDialogueAndRepairingStartTheStepThatIsDue)
{
    resource->money = 10;
    slot->ActionForState();
    Step(1.0f / 60);
    Due(OnBoardType::FIX_FURNITURE);
    slot->trashManager->button->onClick.Invoke();
    ui->UI_CleanTrash->CleanButton->onClick.Invoke();
    Step(3);
    ASSERT_EQ(slot->currentState, State::Broken);
    EXPECT_EQ(tutorial->currentOnBoard, OnBoardType::FIX_FURNITURE);

    Due(OnBoardType::STORE);
    BrokenFurniture* broken = slot->brokenFurniture;
    broken->button->onClick.Invoke();
    auto* close = ui->UI_FurnitureBuild->popup->gameObject->GetComponentInChildren<CloseFixPopup>(true);
    ASSERT_NE(close, nullptr);
    close->Close();
    EXPECT_EQ(tutorial->currentOnBoard, OnBoardType::STORE);
    // Cleaning spent all 10 coins, so the whole 51 comes from the start of the STORE step.
    EXPECT_EQ(resource->money, 51) << "the coins for the first purchase";

    Due(OnBoardType::CRAFT);
    // The wood arrives only now, since the dialogue's first opening was meant to be closed without
    // a repair.
    inventory->PutItemInInventory(wood, 1);
    broken->button->onClick.Invoke();
    ui->UI_FurnitureBuild->MakeButton->onClick.Invoke();
    Step(5);
    EXPECT_EQ(slot->currentState, State::End);
    EXPECT_EQ(tutorial->currentOnBoard, OnBoardType::CRAFT);
}

} // namespace
