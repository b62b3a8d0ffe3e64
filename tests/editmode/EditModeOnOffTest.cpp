/*
 * Checks that entering and leaving edit mode swaps the screens and the camera's layers and then
 * restores them. The test enters through the menu button's click, picks a placed chair and leaves
 * through the close button while the chair is still held. Closing therefore has to undo both the
 * view and the unfinished move.
 */
#include "EditModeFixture.h"

#include <gtest/gtest.h>

#include "editmode/CloseEditMode.h"
#include "editmode/UI_EditModeMenuButton.h"
#include "platform/ui/Button.h"

namespace {

// The menu button and the close button as the screen has them, over a
// camera that leaves out one layer of data.
class EditModeOnOffTest : public ::testing::Test {
protected:
    EditModeFixture house;
    // Leaving out a layer makes this differ from Everything, so a close that simply turned all
    // layers on would fail the test.
    int sceneMask = RenderLayers::Everything & ~(1 << 20);
    GameObject* generalUI = nullptr;
    GameObject* editUI = nullptr;
    UI_EditModeMenuButton* menu = nullptr;
    CloseEditMode* close = nullptr;

    void SetUp() override
    {
        // Set before edit mode is entered, because this is the mask that closing must bring back.
        house.camera->cullingMask = sceneMask;
        generalUI = house.scene.CreateObject("GeneralUI");
        editUI = house.scene.CreateObject("EditUI");
        editUI->SetActive(false);
        house.scene.BeginAssembly();
        menu = generalUI->AddComponent<UI_EditModeMenuButton>();
        menu->button = generalUI->AddComponent<Button>();
        menu->GeneralUIGroup = generalUI;
        menu->EditModeUIGroup = editUI;
        menu->editModeOnOffManager = house.editMode;
        // Takes the place of the menu button the fixture gave the manager, so the manager works
        // with the screens made here.
        house.editMode->uI_EditModeMenuButton = menu;
        close = editUI->AddComponent<CloseEditMode>();
        close->closeButton = editUI->AddComponent<Button>();
        close->targetClose = editUI;
        close->OnUIgroup = generalUI;
        house.scene.EndAssembly();
        house.Frame();
    }
};

TEST_F(EditModeOnOffTest, TheMenuButtonShowsOnlyWhatTakesPartAndClosingGivesBackTheScene)
{
    menu->button->onClick.Invoke();
    EXPECT_TRUE(house.editMode->isEditMode);
    EXPECT_FALSE(generalUI->ActiveSelf());
    EXPECT_TRUE(editUI->ActiveSelf());
    EXPECT_EQ(house.camera->cullingMask, RenderLayers::GetMask({ "EditMode", "Bound", "UI" }));

    Furniture* chair = house.Place(house.Item(ItemType::Room_Chair, { 2, 2, 1 }), { 3, 1, 0 });
    // Picking hides the chair and frees its cells; closing without confirming must reverse both.
    house.Pick(*chair);
    close->closeButton->onClick.Invoke();
    house.Frame();
    EXPECT_FALSE(house.editMode->isEditMode);
    EXPECT_EQ(house.camera->cullingMask, sceneMask);
    EXPECT_TRUE(generalUI->ActiveSelf());
    EXPECT_FALSE(editUI->ActiveSelf());
    EXPECT_TRUE(house.preview->Cleared());
    EXPECT_TRUE(chair->gameObject->ActiveSelf()) << "the held piece goes back";
    // The 2 by 2 chair is back on its four cells.
    EXPECT_EQ(house.builder->gridPlacementData.placementTable.size(), 4u);
}

} // namespace
