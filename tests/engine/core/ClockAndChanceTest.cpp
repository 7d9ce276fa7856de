/*
 * Pins down the edges of DateTime, the local calendar, Random and the saturating casts: limits,
 * reversed ranges, invalid text and a change of clocks. The clock test sets the calendar's zone
 * and current time itself, so its result does not depend on the machine it runs on.
 */
#include "support/GameTest.h"

#include "engine/core/Time.h"

namespace Ravelnor {
namespace {

using ClockTest = GameTest;

TEST(DateTimeTest, CountsTicksFromTheYearOne) {
    // A tick is 100 nanoseconds: 719,162 days of 86,400 seconds, times ten million.
    EXPECT_EQ(DateTime::From(1970, 1, 1).Ticks, 621'355'968'000'000'000);
    const DateTime leapDay = DateTime::Parse("2028-02-29T23:59:58Z").value();
    EXPECT_EQ(leapDay.Weekday(), DayOfWeek::Tuesday);
    EXPECT_EQ(leapDay.Hour(), 23);
    EXPECT_EQ(leapDay.AddSeconds(2).ToString(), "2028-03-01T00:00:00");
    // Adding seconds stops at either end of the range instead of overflowing, so the last second
    // of the year 9999 and tick 0 are the limits.
    EXPECT_EQ(leapDay.AddSeconds(1e300).ToString(), "9999-12-31T23:59:59");
    EXPECT_EQ(DateTime{std::numeric_limits<std::int64_t>::min()}.AddSeconds(-1e300).Ticks, 0);
    for (const char* bad : {"", "2027-02-29T10:00:00", "2026-03-03T24:00:00", "2026-03-03", "2026-03-03T10:00:00x"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST_F(ClockTest, LocalMidnightFollowsAChangeOfClocks) {
    // The offset, in seconds, goes from one hour to two at 01:00 UTC on 29 March. Local time is
    // 00:30 on the 29th, still before the change, but the next midnight lies after it. It is
    // therefore 22:00 UTC; the offset in force now would give 23:00.
    Calendar.Zone = [](DateTime utc) { return utc < DateTime::From(2026, 3, 29, 1) ? 3600 : 7200; };
    Calendar.Now = DateTime::From(2026, 3, 28, 23, 30);
    EXPECT_EQ(Time::LocalNow().ToString(), "2026-03-29T00:30:00");
    EXPECT_EQ(Time::ToUtc(Time::NextLocalMidnight()).ToString(), "2026-03-29T22:00:00");
}

TEST(RandomTest, ASeedGivesOneSequenceAndAScriptReachesBothEnds) {
    Random random(0);
    EXPECT_EQ(random.Range(0, 1000), 883);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed integer range gives its first bound.
    EXPECT_EQ(random.Range(5, -5), 5);

    // The five scripted values serve the next five calls, after which numbers come from the seeded
    // sequence again. A scripted 1 gives 5 for Range(2, 6), whose upper bound is exclusive, but
    // exactly -3 for RangeFloat, whose second bound can be reached.
    random.Script({0, 1, 1, 1, 1});
    EXPECT_EQ(random.Range(2, 6), 2);
    EXPECT_EQ(random.Range(2, 6), 5);
    // The width of this range does not fit in an int, so it must be computed in a wider type.
    EXPECT_EQ(random.Range(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(random.RangeFloat(-1, -3), -3);
    EXPECT_EQ(random.Value(), 1);
    EXPECT_EQ(random.Range(0, 1000), 431);
}

TEST(NumbersTest, CastsSaturate) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(1e10), INT_MAX);
    EXPECT_EQ(ToInt(-HUGE_VAL), INT_MIN);
    EXPECT_EQ(ToInt(std::nan("")), 0);
    // 2 to the power of 63 is one more than the largest 64-bit signed value.
    EXPECT_EQ(SaturatingCast<std::int64_t>(0x1p63), INT64_MAX);
}

} // namespace
} // namespace Ravelnor
