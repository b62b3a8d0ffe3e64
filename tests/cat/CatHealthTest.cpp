/*
 * Checks how the time since a saved text turns into seconds, days and health points. The clock is
 * frozen at a fixed noon, so each difference is exact; the calculator and the buff read it
 * directly, and CatHealth takes it in when it loads. From then on the health grows with the
 * scene's frames, which the tests step by sixtieths of a second.
 */
#include "cat/CatHealth.h"
#include "buff/ADManager.h"
#include "cat/TimeCalculator.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The device's clock stands still at noon on the 24th; saved times are
// written as the game writes them.
constexpr DateTime HealthClockNoon { 2026, 12, 24, 12, 0, 0 };

std::string SavedText(DateTime time)
{
    return time.ToString();
}

class ElapsedTimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetEcho(false);
        Log::Clear();
        DateTime::SetNowForTests(HealthClockNoon);
    }
    // The fixed time is static state, so it has to be lifted or it would carry over into later
    // tests of the same program.
    void TearDown() override { DateTime::SetNowForTests(std::nullopt); }
};

TEST_F(ElapsedTimeTest, TheCalculatorGivesDaysAndSecondsSinceASavedTextAndMinusOneWithoutOne)
{
    struct Case {
        std::string saved;
        float seconds;
        float days;
    };
    // From the start of the 23rd to noon on the 24th is 36 hours: 129600 / 86400 = 1.5 days. An
    // empty text gives a plain -1 in both units, not -1 divided by 86400.
    const Case cases[] = {
        { SavedText({ 2026, 12, 23, 0, 0, 0 }), 36 * 3600, 1.5f },
        { SavedText({ 2026, 12, 24, 11, 59, 30 }), 30, 30.0f / 86400 },
        { "", -1, -1 },
    };
    TimeCalculator calculator;
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(calculator.CalcualteElapsedSeconds(c.saved), c.seconds) << c.saved;
        EXPECT_FLOAT_EQ(calculator.CalcualteElapsedDay(c.saved), c.days) << c.saved;
    }
}

// The buff's day check asks the calculator: a whole day or more since the
// saved time, and nothing for an empty or unreadable text.
TEST_F(ElapsedTimeTest, TheBuffsDayHasPassedAfterAWholeDay)
{
    const ADManager ads;
    EXPECT_TRUE(ads.IsDayPassed(SavedText({ 2026, 12, 23, 12, 0, 0 })));
    EXPECT_TRUE(ads.IsDayPassed(SavedText({ 2026, 12, 20, 9, 0, 0 })));
    // One second short of a day: 86399 seconds do not count, while the exact 86400 of the first
    // case do.
    EXPECT_FALSE(ads.IsDayPassed(SavedText({ 2026, 12, 23, 12, 0, 1 })));
    EXPECT_FALSE(ads.IsDayPassed(""));
    EXPECT_FALSE(ads.IsDayPassed("어제 저녁"));
}

TEST_F(ElapsedTimeTest, AnUnreadableTextCountsAsNoTimeAndIsLogged)
{
    TimeCalculator calculator;
    EXPECT_EQ(calculator.CalcualteElapsedSeconds("어제 저녁"), -1);
    EXPECT_TRUE(Log::Contains("unreadable time"));
}

class CatHealthTest : public ElapsedTimeTest {
protected:
    void SetUp() override
    {
        ElapsedTimeTest::SetUp();
        scene.BeginAssembly();
        health = scene.CreateObject("Cat")->AddComponent<CatHealth>();
        scene.EndAssembly();
        maxListener = health->OnMaxHealth.AddListener([this] { ++fullFrames; });
    }

    // The added half rounds to the nearest frame, so 4.9 seconds are 294 frames.
    void Seconds(float seconds)
    {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            scene.Step(1.0f / 60);
            scene.FinishFrame();
        }
    }

    Scene scene;
    CatHealth* health = nullptr;
    int fullFrames = 0;
    // Declared after scene, so the subscription is destroyed before the scene is.
    Subscription maxListener;
};

TEST_F(CatHealthTest, TheTimeAwayBecomesWholePointsAndItsLeftoverShortensTheFirstWait)
{
    health->LoadAndApply(12, SavedText({ 2026, 12, 24, 11, 56, 55 }));
    EXPECT_EQ(health->HealthAmount, 15);
    EXPECT_FLOAT_EQ(health->healthCoolTime, 5);

    // The steps stop just before and after each point, at 4.9, 5.1, 64.9 and 65.1 seconds in
    // total, so the second wait is seen to last a full minute.
    Seconds(4.9f);
    EXPECT_EQ(health->HealthAmount, 15);
    Seconds(0.2f);
    EXPECT_EQ(health->HealthAmount, 16);
    Seconds(59.8f);
    EXPECT_EQ(health->HealthAmount, 16);
    Seconds(0.2f);
    EXPECT_EQ(health->HealthAmount, 17);
    EXPECT_EQ(fullFrames, 0);
}

TEST_F(CatHealthTest, AnHourAwayFillsUpToTheMaximumWhichIsAnnouncedEveryFrame)
{
    // An hour would add 60 points to 28, but the sum is held at 30.
    health->LoadAndApply(28, SavedText({ 2026, 12, 24, 11, 0, 0 }));
    EXPECT_EQ(health->HealthAmount, 30);
    EXPECT_FLOAT_EQ(health->healthCoolTime, 60);

    Seconds(1);
    EXPECT_EQ(health->HealthAmount, 30);
    EXPECT_GE(fullFrames, 59);
    EXPECT_LE(fullFrames, 61);
}

TEST_F(CatHealthTest, WithoutASavedTimeTheHealthIsTakenAsItIsAndTheFirstPointTakesAMinute)
{
    health->LoadAndApply(12, "");
    EXPECT_EQ(health->HealthAmount, 12);
    Seconds(59.9f);
    EXPECT_EQ(health->HealthAmount, 12);
    Seconds(0.2f);
    EXPECT_EQ(health->HealthAmount, 13);
}

TEST_F(CatHealthTest, LoadingAgainRestartsTheWaitInsteadOfRunningTwoAtOnce)
{
    health->LoadAndApply(10, "");
    Seconds(30);
    // Had the first wait lived on, it would pay a point 30 seconds after this load, well inside
    // the 59.9 seconds that must stay at 10.
    health->LoadAndApply(10, "");
    Seconds(59.9f);
    EXPECT_EQ(health->HealthAmount, 10);
    Seconds(0.2f);
    EXPECT_EQ(health->HealthAmount, 11);
}

TEST_F(CatHealthTest, FillingUpAddsAWholeMaximumAndSpendingIsAddingLess)
{
    health->InitGameLoad(5);
    // Adds 30 to 5 without holding the sum at the maximum; taking 35 away then lands on 0, where
    // no health can be used.
    health->MakeFullHealthAmount();
    EXPECT_EQ(health->HealthAmount, 35);
    health->UpdateHealthAmount(-35);
    EXPECT_FALSE(health->IsCanUseHealth());
}

}
