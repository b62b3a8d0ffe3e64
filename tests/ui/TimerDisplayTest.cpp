/*
 * Runs a fill gauge and a text countdown in stepped game time and checks what they show and when
 * they end. SetUp builds both, runs the first frame and then subscribes a counter to each end
 * event. The tests start a timer, step up to and past its end, and use the counters to show that
 * the event came exactly once.
 */
#include "UiSceneFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/timer/AreaTimerDisplay.h"
#include "ui/timer/TextTimer.h"

namespace {

// A fill gauge and a text countdown on the canvas, with counters of their ends.
class TimerDisplayTest : public UiSceneFixture {
protected:
    void SetUp() override
    {
        GameObject* gaugeObject = UiChild(canvas, "Gauge");
        fill = UiChild(gaugeObject, "Fill")->AddComponent<Image>();
        gauge = gaugeObject->AddComponent<AreaTimerDisplay>();
        gauge->timerFillImage = fill;
        // Starts hidden, so DisplayTimer has to activate the object itself.
        gaugeObject->SetActive(false);
        GameObject* textObject = UiChild(canvas, "Countdown");
        text = textObject->AddComponent<Text>();
        countdown = textObject->AddComponent<TextTimer>();
        countdown->timerText = text;
        Assemble();
        // The subscriptions are kept in members, so they last as long as the counters they write
        // to.
        gaugeEnd = gauge->OnTimerEnd.AddListener([this] { ++gaugeEnds; });
        countdownEnd = countdown->onEndTimer.AddListener([this] { ++countdownEnds; });
    }

    AreaTimerDisplay* gauge = nullptr;
    Image* fill = nullptr;
    TextTimer* countdown = nullptr;
    Text* text = nullptr;
    int gaugeEnds = 0;
    int countdownEnds = 0;
    Subscription gaugeEnd;
    Subscription countdownEnd;
};

TEST_F(TimerDisplayTest, AShortenedGaugeJumpsForwardAndEndsSoonerThenHides)
{
    gauge->SetDuration(10);
    gauge->DisplayTimer();
    EXPECT_TRUE(gauge->gameObject->ActiveSelf());
    StepSeconds(3);
    EXPECT_NEAR(fill->fillAmount, 0.3f, 0.01f);
    // Moves the elapsed time on by 4 seconds: 3 + 4 of 10 gives a fill of 0.7 on the next frame.
    gauge->FasterTime(4);
    StepSeconds(1.0f / 60);
    EXPECT_NEAR(fill->fillAmount, 0.7f, 0.01f);
    // With the single frame above, about 5.92 seconds have been stepped. Adding the 4 skipped
    // gives 9.92, just under 10; the next 0.15 seconds cross it.
    StepSeconds(2.9f);
    EXPECT_EQ(gaugeEnds, 0);
    EXPECT_TRUE(gauge->gameObject->ActiveSelf());
    StepSeconds(0.15f);
    EXPECT_EQ(gaugeEnds, 1);
    EXPECT_FALSE(gauge->gameObject->ActiveSelf());
    StepSeconds(5);
    EXPECT_EQ(gaugeEnds, 1);
}

TEST_F(TimerDisplayTest, TheCountdownShowsWholeMinutesAndTwoDigitSeconds)
{
    struct Case {
        float seconds;
        const char* shown;
    };
    // Fractions are cut off, not rounded: 59.9 stays at 0:59. Minutes have no leading zero,
    // seconds always have two digits.
    for (Case c : { Case { 179.5f, "2:59" }, Case { 65, "1:05" }, Case { 125.4f, "2:05" }, Case { 59.9f, "0:59" },
             Case { 600, "10:00" }, Case { 0.4f, "0:00" } }) {
        EXPECT_EQ(TextTimer::FormatTime(c.seconds), c.shown) << c.seconds;
    }
}

TEST_F(TimerDisplayTest, ACountdownRunsInGameTimeAndEndsEmptyOnceBelowZero)
{
    countdown->ShowTimer(65);
    EXPECT_EQ(text->text, "1:05");
    StepSeconds(0.5f);
    EXPECT_EQ(text->text, "1:04");
    StepSeconds(60);
    EXPECT_EQ(text->text, "0:04");
    // Leaves 0.1 of the 65 seconds: the text already reads 0:00, but the end comes only once the
    // remaining time is used up.
    StepSeconds(4.4f);
    EXPECT_EQ(countdownEnds, 0);
    EXPECT_EQ(text->text, "0:00");
    StepSeconds(0.2f);
    EXPECT_EQ(countdownEnds, 1);
    EXPECT_EQ(text->text, "");
    StepSeconds(2);
    EXPECT_EQ(countdownEnds, 1);
}

TEST_F(TimerDisplayTest, EndingACountdownEarlyStopsItAtOnce)
{
    countdown->ShowTimer(30);
    StepSeconds(2);
    countdown->EndTimer();
    EXPECT_EQ(countdownEnds, 1);
    EXPECT_EQ(text->text, "");
    StepSeconds(1);
    EXPECT_EQ(text->text, "") << "a stopped countdown never writes again";
    // Runs well past the original 30 seconds, where a timer still counting would raise a second
    // end.
    StepSeconds(40);
    EXPECT_EQ(countdownEnds, 1);
}

} // namespace
