/*
 * Checks how long the automatic tapping buff lasts and how many taps it gives, in a whole game
 * launched without a window. Tests start the buff through the menu, through ADManager or from an
 * edited save, let time pass with Step, and then read the remaining time, the visible badges and
 * the cat's gauge. The gauge serves as the tap counter, so CountingCat has to run before the taps
 * to be counted.
 */
#include "app/assembly/HeadlessGame.h"

#include "buff/ADManager.h"
#include "cat/Cat.h"
#include "cat/ItemGauge.h"
#include "player/Player.h"

#include <string>

namespace {

// The buff as a player gets it: by taps on its menu button and offer, or
// resumed from a save, counted at the cat's gauge.
class AutoClickBuffTest : public HeadlessGame {
protected:
    // A gauge that never fills counts every tap that reached it.
    Cat& CountingCat()
    {
        Cat& cat = *Player::Instance->Cat;
        for (ItemTime& itemTime : cat.itemTimes)
            itemTime.gauge = 1e6f;
        return cat;
    }

    // Each tap adds reducedAmount, so dividing gives the count: a gauge of 60 at 2 a tap means 30
    // taps. This holds only while the gauge does not fill and start over.
    static float Taps(const Cat& cat) { return cat.itemGauge->currentGauge / cat.reducedAmount; }
};

TEST_F(AutoClickBuffTest, TheOfferGivesAbout540TapsIn180SecondsOfPlayAndThenStops)
{
    Launch();
    Step(1);
    Cat& cat = CountingCat();
    TapName("ADMenuButton");
    ASSERT_FALSE(Listed("StartBuffButton").is_null());
    TapName("StartBuffButton");
    EXPECT_TRUE(ADManager::Instance->IsBuff);
    EXPECT_TRUE(Listed("StartBuffButton").is_null());
    EXPECT_FALSE(Listed("TimerBadge").is_null());
    EXPECT_TRUE(Listed("FreeBadge").is_null());

    // Half a second has already passed after the tap on the offer, which makes 180 in all; at
    // three taps a second that is 540.
    Step(179.5);
    EXPECT_FALSE(ADManager::Instance->IsBuff);
    EXPECT_NEAR(Taps(cat), 540, 3);
    const float afterBuff = Taps(cat);
    Step(5);
    EXPECT_EQ(Taps(cat), afterBuff);
    EXPECT_FALSE(Listed("FreeBadge").is_null());
    EXPECT_TRUE(Listed("TimerBadge").is_null());
}

TEST_F(AutoClickBuffTest, APressOnTheOfferWhileABuffRunsIsIgnoredAndLeavesItOpen)
{
    Launch();
    Step(1);
    TapName("ADMenuButton");
    TapName("StartBuffButton");
    const float left = ADManager::Instance->currentTime;
    TapName("ADMenuButton");
    TapName("StartBuffButton");
    EXPECT_FALSE(Listed("StartBuffButton").is_null());
    // The two taps took time, so an ignored press leaves less than before, while a restart would
    // have raised the time again.
    EXPECT_LT(ADManager::Instance->currentTime, left);
}

TEST_F(AutoClickBuffTest, ABuffSavedWith42AndAHalfSecondsLeftResumesForExactlyThose)
{
    Launch();
    Step(0.5);
    // Pausing writes the save, which is then edited and read by the second launch.
    Ok(R"({"cmd":"pause"})");
    nlohmann::ordered_json save = Saved();
    save["adInfo"]["duration"] = 42.5;
    save["adInfo"]["isAdBuffOn"] = true;
    ASSERT_TRUE(FileStorage::WriteAllText(SavePath(), save.dump()));

    Launch();
    Step(0.1);
    EXPECT_TRUE(ADManager::Instance->IsBuff);
    EXPECT_EQ(Listed("TimerText")["text"], "0:42");
    // With the first 0.1 this makes 42.4 seconds, just short of 42.5; the next 0.2 goes past it.
    Step(42.3);
    EXPECT_TRUE(ADManager::Instance->IsBuff);
    Step(0.2);
    EXPECT_FALSE(ADManager::Instance->IsBuff);
    EXPECT_FALSE(Listed("FreeBadge").is_null());
}

TEST_F(AutoClickBuffTest, AtTheItemLimitTheTapsAreIgnoredWhileTheBuffRunsDown)
{
    Launch();
    Step(1);
    Cat& cat = CountingCat();
    cat.SetStatus(CatState::CannotMakable);
    ADManager::Instance->StartAdBuff();
    Step(10);
    EXPECT_EQ(Taps(cat), 0);
    EXPECT_TRUE(ADManager::Instance->IsBuff);
    // The buff lasts 180 seconds, and ten have gone although no tap counted.
    EXPECT_NEAR(ADManager::Instance->currentTime, 170, 0.1);
    Step(171);
    EXPECT_FALSE(ADManager::Instance->IsBuff);
}

TEST_F(AutoClickBuffTest, WhileTheGameIsHiddenTheBuffDoesNotRunDown)
{
    Launch();
    Step(1);
    ADManager::Instance->StartAdBuff();
    Step(1);
    const float left = ADManager::Instance->currentTime;
    Ok(R"({"cmd":"service","hide":true})");
    Step(30);
    EXPECT_FLOAT_EQ(ADManager::Instance->currentTime, left);
    Ok(R"({"cmd":"service","hide":false})");
    Step(1);
    EXPECT_NEAR(ADManager::Instance->currentTime, left - 1, 0.05);
}

} // namespace
