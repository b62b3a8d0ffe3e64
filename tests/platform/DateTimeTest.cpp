/*
 * Checks how dates are written as Korean text and read back, which other spellings are accepted,
 * how seconds between two dates are counted, and how the clock can be fixed. Parse yields an empty
 * optional for text it cannot read in full.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace {

TEST(DateTimeTest, TextIsTheKoreanGeneralFormAndReadsBack)
{
    // The hours cover both ends of the twelve-hour clock: 0 is written as 오전 12 and 12 as 오후 12,
    // while 15 becomes 오후 3. The hour has no leading zero, unlike the month, day, minute and
    // second.
    const struct {
        DateTime value;
        const char* text;
    } cases[] = {
        { { 2026, 12, 23, 15, 4, 5 }, "2026-12-23 오후 3:04:05" },
        { { 2026, 1, 2, 0, 0, 9 }, "2026-01-02 오전 12:00:09" },
        { { 2024, 2, 29, 12, 30, 0 }, "2024-02-29 오후 12:30:00" },
        { { 2025, 7, 1, 11, 59, 59 }, "2025-07-01 오전 11:59:59" },
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.text);
        EXPECT_EQ(entry.value.ToString(), entry.text);
        EXPECT_EQ(DateTime::Parse(entry.text), entry.value);
    }
    DateTime now = DateTime::Now();
    // Holds only if Now carries nothing finer than the seconds that the text keeps.
    EXPECT_EQ(DateTime::Parse(now.ToString()), now);
}

TEST(DateTimeTest, OtherCommonFormsAreReadAndBrokenTextIsNot)
{
    DateTime expected { 2026, 12, 23, 15, 4, 5 };
    EXPECT_EQ(DateTime::Parse("2026. 12. 23. 오후 3:04:05"), expected);
    EXPECT_EQ(DateTime::Parse("2026-12-23 15:04:05"), expected);
    EXPECT_EQ(DateTime::Parse("  2026-12-23 PM 3:04:05 "), expected);
    // Covers a missing time, month 13, 29 February in a common year, hour 13 beside a half-day
    // marker, hour 25, trailing words and mixed separators.
    for (const char* broken :
        { "", "2026-12-23", "2026-13-01 오전 1:00:00", "2025-02-29 오전 1:00:00", "2026-12-23 오후 13:00:00",
            "2026-12-23 25:00:00", "2026-12-23 오후 3:04:05 extra", "2026-12/23 오후 3:04:05" }) {
        SCOPED_TRACE(broken);
        EXPECT_EQ(DateTime::Parse(broken), std::nullopt);
    }
}

TEST(DateTimeTest, SecondsBetweenCountsDaysAcrossMonthEnds)
{
    // One minute to midnight and 90 seconds after it make 150.
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween({ 2026, 12, 31, 23, 59, 0 }, { 2027, 1, 1, 0, 1, 30 }), 150);
    // The result is signed: the second date is one day earlier, as February 2026 has 28 days,
    // hence -86400.
    EXPECT_DOUBLE_EQ(DateTime::SecondsBetween({ 2026, 3, 1, 10, 0, 0 }, { 2026, 2, 28, 10, 0, 0 }), -86400);
}

TEST(DateTimeTest, NowCanBeFixedByATest)
{
    DateTime fixed { 2030, 5, 6, 7, 8, 9 };
    DateTime::SetNowForTests(fixed);
    EXPECT_EQ(DateTime::Now(), fixed);
    // Gives the real clock back; otherwise later tests in this process would still read 2030.
    DateTime::SetNowForTests(std::nullopt);
    EXPECT_NE(DateTime::Now(), fixed);
}

}
