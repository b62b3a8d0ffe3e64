#include "app/assembly/HeadlessGame.h"

#include "buff/ADManager.h"
#include "buff/AdPanel.h"
#include "cat/Cat.h"
#include "cat/ItemGauge.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "player/Player.h"

#include <string>

namespace {

// The countdown panel as the player reaches it: from the store's auto card.
class AdPanelTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        Launch();
        Step(1);
    }

    bool PanelOpen() { return !Listed("AdSkipButton").is_null(); }

    // Half a second passes after each tap, so the countdown has begun.
    void OpenPanelFromTheStore()
    {
        TapName("StoreButton");
        TapName("자동");
        ASSERT_FALSE(Listed("AutoFreeBadge").is_null());
        TapName("AutoTapStart");
    }

    // A gauge that never fills counts every tap that reached it.
    Cat& CountingCat()
    {
        Cat& cat = *Player::Instance->Cat;
        for (ItemTime& itemTime : cat.itemTimes)
            itemTime.gauge = 1e6f;
        return cat;
    }

    static float Taps(const Cat& cat) { return cat.itemGauge->currentGauge / cat.reducedAmount; }
};

TEST_F(AdPanelTest, TheStoresAutoCardOpensThePanelCountingDownFromThirtySeconds)
{
    OpenPanelFromTheStore();
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(Listed("AdCountdown")["text"], "0:29");
    EXPECT_FALSE(ADManager::Instance->IsBuff);
    Step(10);
    EXPECT_EQ(Listed("AdCountdown")["text"], "0:19");

    // Closed without skipping and opened again, it starts over.
    TapName("Close");
    EXPECT_FALSE(PanelOpen());
    TapName("AutoTapStart");
    EXPECT_EQ(Listed("AdCountdown")["text"], "0:29");
}

TEST_F(AdPanelTest, SkipHidesThePanelAndStartsTheBuffWhichTheStoreCardThenShows)
{
    OpenPanelFromTheStore();
    TapName("AdSkipButton");
    EXPECT_FALSE(PanelOpen());
    ASSERT_TRUE(ADManager::Instance->IsBuff);

    // The store is still open beneath, its card now counting down the buff.
    EXPECT_TRUE(Listed("AutoTapStart").is_null());
    EXPECT_TRUE(Listed("AutoFreeBadge").is_null());
    EXPECT_FALSE(Listed("AutoTapRunning").is_null());
    EXPECT_EQ(Listed("AutoTimerText")["text"], "2:59");
    Step(180);
    EXPECT_FALSE(ADManager::Instance->IsBuff);
    EXPECT_FALSE(Listed("AutoTapStart").is_null());
    EXPECT_TRUE(Listed("AutoTimerBadge").is_null());
}

TEST_F(AdPanelTest, TheCountdownReachingZeroDoesNothingButTheSkipStillStartsTheBuff)
{
    OpenPanelFromTheStore();
    Step(31);
    EXPECT_TRUE(PanelOpen());
    EXPECT_FALSE(ADManager::Instance->IsBuff);
    // The countdown's text is emptied, so the listing no longer shows it.
    EXPECT_TRUE(Listed("AdCountdown").is_null());
    TapName("AdSkipButton");
    EXPECT_TRUE(ADManager::Instance->IsBuff);
}

// Skipping while a buff already runs must not lay a second one over it,
// which would tap the cat twice as fast.
TEST_F(AdPanelTest, SkipWhileABuffRunsKeepsThreeTapsASecond)
{
    Cat& cat = CountingCat();
    ADManager::Instance->StartAdBuff();
    AdPanel* panel = host->CurrentScene()->Root().GetComponentsInChildren<AdPanel>(true).front();
    panel->Show();
    panel->CloseAd();
    EXPECT_FALSE(PanelOpen());
    const float before = Taps(cat);
    Step(10);
    EXPECT_NEAR(Taps(cat) - before, 30, 2);
}

} // namespace
