/*
 * Checks the gauge that fills while a placeable piece is pressed and leads into edit mode. Each
 * test starts a press through Press, steps the fixture's frames of 1/60 second and watches
 * fillAmount. One lets the gauge fill and expects the chair to be held in the preview; the other
 * cancels early and expects nothing to change.
 */
#include "EditModeFixture.h"

#include <gtest/gtest.h>

#include "editmode/EditModeEnterArrow.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

class EditModeEnterArrowTest : public ::testing::Test {
protected:
    EditModeFixture house;
    EditModeEnterArrow* arrow = nullptr;
    Image* fill = nullptr;
    Furniture* chair = nullptr;

    void SetUp() override
    {
        GameObject* holder = house.scene.CreateObject("EnterArrow");
        holder->AddComponent<RectTransform>();
        GameObject* gauge = holder->CreateChild("Gauge");
        gauge->AddComponent<RectTransform>();
        fill = gauge->AddComponent<Image>();
        gauge->SetActive(false);
        arrow = holder->AddComponent<EditModeEnterArrow>();
        arrow->arrow = gauge;
        arrow->fillImage = fill;
        chair = house.Place(house.Item(ItemType::Room_Chair, { 2, 2, 1 }), { 3, 1, 0 });
    }

    // What a press on a placeable piece does.
    void Press()
    {
        arrow->Show(chair->gameObject->Position());
        arrow->TryToEnter(chair);
    }
};

TEST_F(EditModeEnterArrowTest, EditModeStartsOnTheFrameAfterTheGaugeIsFull)
{
    // SetUp never sets the duration, so it must have come from the game manager.
    EXPECT_FLOAT_EQ(arrow->duration, house.gameManager->editModeEnterTime);
    Press();
    EXPECT_TRUE(arrow->IsShown());
    int frames = 0;
    // Starts below zero so that the first frame passes the comparison even with an empty gauge.
    float previous = -1;
    // The limit of 100 frames ends the loop if the gauge never fills.
    while (fill->fillAmount < 1 && frames < 100) {
        house.Frame();
        ++frames;
        EXPECT_GT(fill->fillAmount, previous);
        previous = fill->fillAmount;
        EXPECT_FALSE(house.editMode->isEditMode) << "frame " << frames;
    }
    // 0.7 seconds at 60 frames a second is 42 frames; one frame of slack covers rounding.
    EXPECT_NEAR(frames, 0.7f * 60, 1.0f);
    EXPECT_FALSE(house.editMode->isEditMode) << "not on the frame the gauge fills";
    house.Frame();
    EXPECT_TRUE(house.editMode->isEditMode);
    EXPECT_FALSE(house.preview->Cleared());
    EXPECT_FALSE(chair->gameObject->ActiveSelf());
    EXPECT_FALSE(arrow->IsShown());
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
}

TEST_F(EditModeEnterArrowTest, AReleaseBeforeTheGaugeIsFullLeavesNoTrace)
{
    Press();
    for (int frame = 0; frame < 20; ++frame)
        house.Frame();
    EXPECT_GT(fill->fillAmount, 0.3f);
    arrow->CancelEnter();
    // Together with the 20 frames before, this is well past the 42 needed, so a gauge still
    // counting would have entered edit mode.
    for (int frame = 0; frame < 60; ++frame)
        house.Frame();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0);
    EXPECT_FALSE(arrow->IsShown());
    EXPECT_FALSE(house.editMode->isEditMode);
    EXPECT_TRUE(chair->gameObject->ActiveSelf());
    // The 2 by 2 chair still holds its four cells.
    EXPECT_EQ(house.builder->gridPlacementData.placementTable.size(), 4u);
}

} // namespace
