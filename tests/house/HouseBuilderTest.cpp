#include <gtest/gtest.h>

#include "HouseFixture.h"
#include "ui/registry/RegisterUIObject.h"

namespace {

using State = FurnitureState;

struct HouseBuilderTest : HouseFixture, testing::Test {
    ItemSO* chair = FurnitureItem(ItemType::Room_Chair);
    ItemSO* desk = FurnitureItem(ItemType::Room_Desk);

    static UIObjectKey KeyOf(const GameObject* object)
    {
        const auto* marker = object->GetComponent<RegisterUIObject>();
        return marker ? marker->Key() : UIObjectKey::None;
    }
};

// The registry holds one object per key, so only the house's first clean and
// repair buttons carry one, however many rooms are built after them.
TEST_F(HouseBuilderTest, OnlyTheHousesFirstCleanAndRepairButtonsAreKeyed)
{
    Room* first = BuildRoom({ { { chair, State::Trash, State::Trash, 1 }, { desk, State::Trash, State::Trash, 1 } } });
    Room* second = BuildRoom({ { { chair, State::Trash, State::Trash, 1 } } });
    struct Case {
        ChallengeFurniture* slot;
        UIObjectKey clean;
        UIObjectKey repair;
    };
    const Case cases[] = {
        { Slot(*first, 0, 0), UIObjectKey::CLEAN_TRASH_BUTTON_IN_WORLD, UIObjectKey::FIX_FURNITURE_BUTTON_IN_WORLD },
        { Slot(*first, 0, 1), UIObjectKey::None, UIObjectKey::None },
        { Slot(*second, 0, 0), UIObjectKey::None, UIObjectKey::None },
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(KeyOf(entry.slot->trashManager->buttonObject), entry.clean) << entry.slot->gameObject->Path();
        EXPECT_EQ(KeyOf(entry.slot->brokenFurniture->buttonGo), entry.repair) << entry.slot->gameObject->Path();
    }
}

// The missing-coins popup must open over the cleaning popup and the repair
// dialogue, so the house's screens go beneath it on their layer.
TEST_F(HouseBuilderTest, TheHousesScreensLieBeneathTheSharedPopups)
{
    for (GameObject* screen : { ui->UI_SetLockAlarm->gameObject, ui->UI_CleanTrash->gameObject,
             ui->UI_FurnitureBuild->gameObject, ui->UI_FurnitureBuild->popup->gameObject })
        EXPECT_LT(screen->SiblingIndex(), noCoinObject->SiblingIndex()) << screen->name;
}

} // namespace
