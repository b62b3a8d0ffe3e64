/*
 * Checks the easing curves and their numbers and names. Lookups must give back nothing for unknown
 * input, and Evaluate is sampled at 0, at the middle, at 1 and just inside both ends.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

struct EaseCase {
    Ease ease;
    float atHalf;
};

TEST(EaseTest, NumbersAreTheStoredOnes)
{
    // These numbers are fixed: reordering the enum must fail here. 31 is the last one, so 32 gives
    // nothing.
    EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
    EXPECT_EQ(static_cast<int>(Ease::InSine), 2);
    EXPECT_EQ(static_cast<int>(Ease::OutQuad), 6);
    EXPECT_EQ(static_cast<int>(Ease::InElastic), 23);
    EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
    EXPECT_EQ(EaseFromNumber(9), Ease::OutCubic);
    EXPECT_EQ(EaseFromNumber(32), std::nullopt);
    EXPECT_EQ(EaseFromNumber(-1), std::nullopt);
    EXPECT_EQ(EaseFromName("InOutBack"), Ease::InOutBack);
    EXPECT_EQ(EaseFromName("Bouncy"), std::nullopt);
    EXPECT_EQ(EaseName(Ease::OutBounce), "OutBounce");
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndPassTheirMiddleValue)
{
    // The values follow from the formulas at t = 0.5: InQuad is 0.5 * 0.5 = 0.25, OutQuint is 1 -
    // 0.5^5 = 0.96875. InBack dips below zero, and Unset gives the same 0.75 as OutQuad.
    const EaseCase cases[] = {
        { Ease::Linear, 0.5f },
        { Ease::InSine, 0.2928932f },
        { Ease::OutSine, 0.7071068f },
        { Ease::InQuad, 0.25f },
        { Ease::OutQuad, 0.75f },
        { Ease::InOutQuad, 0.5f },
        { Ease::InCubic, 0.125f },
        { Ease::OutCubic, 0.875f },
        { Ease::InQuart, 0.0625f },
        { Ease::OutQuint, 0.96875f },
        { Ease::InExpo, 0.03125f },
        { Ease::OutExpo, 0.96875f },
        { Ease::InCirc, 0.1339746f },
        { Ease::InBack, -0.0876975f },
        { Ease::OutBounce, 0.765625f },
        { Ease::InBounce, 0.234375f },
        { Ease::InOutElastic, 0.5f },
        { Ease::Unset, 0.75f },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(EaseName(entry.ease));
        EXPECT_FLOAT_EQ(Evaluate(entry.ease, 0), 0);
        EXPECT_NEAR(Evaluate(entry.ease, 0.5f), entry.atHalf, 1e-5);
        EXPECT_FLOAT_EQ(Evaluate(entry.ease, 1), 1);
    }
}

TEST(EaseTest, EveryCurveMeetsItsEndsWithoutAJump)
{
    for (int number = 1; number <= 31; ++number) {
        Ease ease = *EaseFromNumber(number);
        SCOPED_TRACE(EaseName(ease));
        // A curve exact at 0 and 1 but leaping just inside them would pass the test above and fail
        // here.
        EXPECT_NEAR(Evaluate(ease, 1e-6f), 0, 0.01);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-6f), 1, 0.01);
    }
}

}
