/*
 * Builds a tap tracker and its claim panel in one scene and checks them against each other. Taps
 * go into the tracker, the panel's texts, fill image and notices show the outcome, and the claim
 * pays into the inventory, from which the fixture reads the wood back. A test has to load a saved
 * position before it taps, because taps count towards a goal only after LoadAndApply.
 */
#include "player/PlayerFixture.h"

#include "cat/CatClickView.h"
#include "cat/CatCliickTracker.h"
#include "cat/UI_CatClick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// A ladder of two goals (3 taps for 2 wood, 5 taps for 4 wood) and its panel
// as the scene builds it, over the player hub.
struct ClickGoals : PlayerFixture {
    CatCliickTracker* tracker = nullptr;
    UI_CatClick* panel = nullptr;
    const ItemSO* wood = nullptr;

    ClickGoals()
    {
        wood = Item(ItemType::Wood);
        scene.BeginAssembly();
        tracker = scene.CreateObject("Cat")->AddComponent<CatCliickTracker>();
        // The two lists are matched by position, so they must stay equally long.
        tracker->goalCounts = { 3, 5 };
        tracker->rewardAmounts = { 2, 4 };
        tracker->rewardItem = wood;
        GameObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        panel = BuildCatClickPanel(*canvas, *tracker).panel;
        scene.EndAssembly();
    }

    // Sends 7 with each tap, yet a tap counts as one: two taps give 2 / 3, not 14.
    void Taps(int count)
    {
        for (int tap = 0; tap < count; ++tap)
            tracker->UpdateCount(7);
    }

    int Wood() const
    {
        for (const auto& held : inventory->inventoryItems) {
            if (held->itemType == ItemType::Wood)
                return held->amount;
        }
        return 0;
    }

    bool ClaimShown() const { return panel->button->gameObject->ActiveSelf(); }
    bool WaitingShown() const { return panel->waitingNotice->ActiveSelf(); }
};

TEST(CatClickGoals, EachTapCountsOnceTowardsTheGoalAndTheClaimPaysItsRewardAndOpensTheNext)
{
    ClickGoals goals;
    goals.tracker->LoadAndApply(0, 0);
    goals.Taps(2);
    EXPECT_EQ(goals.panel->progressText->text, "2 / 3");
    EXPECT_FLOAT_EQ(goals.panel->clickFillImage->fillAmount, 2.0f / 3);
    EXPECT_FALSE(goals.ClaimShown());
    EXPECT_TRUE(goals.WaitingShown());

    // One of these three taps still fits the goal: the count stops at 3, while the total goes on
    // to 2 + 3 = 5.
    goals.Taps(3);
    EXPECT_EQ(goals.tracker->currentCount, 3);
    EXPECT_EQ(goals.tracker->allCount, 5);
    EXPECT_EQ(goals.panel->progressText->text, "3 / 3");
    EXPECT_EQ(goals.panel->rewardAmountText->text, "2");
    EXPECT_TRUE(goals.ClaimShown());
    EXPECT_FALSE(goals.WaitingShown());

    goals.panel->button->onClick.Invoke();
    EXPECT_EQ(goals.Wood(), 2);
    EXPECT_EQ(goals.panel->progressText->text, "0 / 5");
    EXPECT_EQ(goals.panel->rewardAmountText->text, "4");
    EXPECT_FALSE(goals.ClaimShown());
}

TEST(CatClickGoals, AnIndexBeyondTheLadderTakesTheLastGoalWhoseRewardIsPaidOnceBeforeTheGoalOf150)
{
    ClickGoals goals;
    // Index 9 is cut to 1, the last of the two goals, and the 5 saved taps already fill it, so the
    // claim shows without a tap.
    goals.tracker->LoadAndApply(9, 5);
    EXPECT_EQ(goals.tracker->currentIndex, 1);
    EXPECT_EQ(goals.panel->progressText->text, "5 / 5");
    ASSERT_TRUE(goals.ClaimShown());

    goals.panel->button->onClick.Invoke();
    EXPECT_EQ(goals.Wood(), 4);
    EXPECT_EQ(goals.tracker->currentIndex, 1);
    EXPECT_EQ(goals.panel->progressText->text, "0 / 150");
    EXPECT_FALSE(goals.ClaimShown());
    // Asks for the reward again without the hidden button: at 0 of 150 it must add nothing.
    goals.panel->GetReward();
    EXPECT_EQ(goals.Wood(), 4);
}

TEST(CatClickGoals, UnloadedTheLadderCountsNothingAndOffersNoClaim)
{
    ClickGoals goals;
    // LoadAndApply has not run, so these taps raise just the total; 4 would otherwise have passed
    // the first goal of 3.
    goals.Taps(4);
    EXPECT_EQ(goals.tracker->currentCount, 0);
    EXPECT_EQ(goals.tracker->allCount, 4);
    EXPECT_FALSE(goals.ClaimShown());
}

}
