/*
 * Checks the day values: whole days counted from 30 December 1899, with the time of day as a
 * fraction. Picked cases cover the carrying of months and days, two-digit years, weekdays and
 * times. The long walks then step through consecutive days and compare the conversions with counts
 * kept apart from them, either by hand or by the oracle helpers. The last test swaps the clock
 * behind Today and takes it out again, since that clock outlives a single test.
 */
#include <gtest/gtest.h>

#include "calendar_oracle.h"
#include "core/datevalue.h"

namespace {

struct Ymd { int y, m, d; };

Ymd Fields(DateValue v) { return {YearOf(v), MonthOf(v), DayOf(v)}; }

TEST(DateValue, MakeDateCarriesAndAppliesTwoDigitYears)
{
    // Years 0 to 29 become 2000 to 2029, 30 to 99 become 1930 to 1999, and 100 onward stand as
    // written. The year is widened before the month carries: 99 with month 13 is 1999, then
    // January 2000. Month 0 is December of the year before, so -11 is January 2001 and -23 January
    // 2000. Day 0 is the last day of the month before.
    struct Case { int y, m, d; Ymd want; } cases[] = {
        {1900, 2, 29, {1900, 3, 1}},  {1904, 2, 29, {1904, 2, 29}}, {2002, 13, 1, {2003, 1, 1}},
        {2002, 3, 0, {2002, 2, 28}},  {50, 3, 10, {1950, 3, 10}},   {5, 1, 1, {2005, 1, 1}},
        {0, 1, 1, {2000, 1, 1}},      {29, 12, 31, {2029, 12, 31}}, {30, 1, 1, {1930, 1, 1}},
        {99, 13, 1, {2000, 1, 1}},    {100, 1, 1, {100, 1, 1}},     {9999, 12, 31, {9999, 12, 31}},
        {2002, 0, 1, {2001, 12, 1}},  {2002, -11, 1, {2001, 1, 1}}, {2002, 1, 366, {2003, 1, 1}},
        {2002, -12, 1, {2000, 12, 1}}, {2002, -23, 1, {2000, 1, 1}}, {2002, 25, 1, {2004, 1, 1}},
    };
    for (const auto& c : cases) {
        const Ymd got = Fields(MakeDate(c.y, c.m, c.d));
        EXPECT_EQ(got.y, c.want.y) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.m, c.want.m) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(got.d, c.want.d) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(DateValue, EpochAndWeekdays)
{
    EXPECT_EQ(MakeDate(1899, 12, 30), 0.0);
    EXPECT_EQ(MakeDate(1900, 1, 1), 2.0);
    // Weekdays run from 1 for Monday to 7 for Sunday: 1 January 2002, a Tuesday, gives 2, and day
    // 0, a Saturday, gives 6.
    struct Case { int y, m, d, weekday; } cases[] = {
        {2002, 1, 1, 2}, {1899, 12, 30, 6}, {1900, 1, 1, 1}, {2026, 12, 22, 2},
        {1900, 3, 13, 2}, {100, 1, 1, 5}, {1582, 10, 15, 5}, {9999, 12, 31, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WeekdayOf(MakeDate(c.y, c.m, c.d)), c.weekday) << c.y << "-" << c.m << "-" << c.d;
}

TEST(DateValue, RoundTripsEveryDayOfTheSupportedRange)
{
    // Walks 1 January 100 .. 31 December 9999 day by day against an independent count.
    int y = 100, m = 1, d = 1;
    const int len[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    DateValue v = MakeDate(100, 1, 1);
    // Only the first weekday comes from the code under test; EpochAndWeekdays pins that same day
    // as 5. From there the walk counts on by itself.
    int weekday = WeekdayOf(v);
    while (y <= 9999) {
        ASSERT_EQ(YearOf(v), y);
        ASSERT_EQ(MonthOf(v), m);
        ASSERT_EQ(DayOf(v), d);
        ASSERT_EQ(WeekdayOf(v), weekday);
        if (y >= 100) { ASSERT_EQ(MakeDate(y, m, d), v); }
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        // The table holds 28 for February, so the leap day is put in here.
        const int ml = (m == 2 && leap) ? 29 : len[m];
        if (++d > ml) { d = 1; if (++m > 12) { m = 1; ++y; } }
        v = AddDays(v, 1);
        // Wraps 7 back to 1: 7 % 7 + 1 is 1, while 5 goes to 6.
        weekday = weekday % 7 + 1;
    }
}

// Day 0, 30 December 1899, as a Julian day number.
constexpr long long kJdnOfDayZero = 2415019;

TEST(DateValue, BothReckoningsAgreeWithAnIndependentCountOnEveryDay)
{
    for (const bool julian : {false, true}) {
        for (long long y = 1; y <= 3000; ++y) {
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= oracle::MonthLength(julian, y, m); ++d) {
                    // Moves the oracle's Julian day number onto the day value scale, where 2415019
                    // becomes 0 and earlier days are negative.
                    const long long n = oracle::DayCount(julian, y, m, d) - kJdnOfDayZero;
                    const YearMonthDay want{int(y), m, d};
                    if (julian) {
                        ASSERT_EQ(JulianCivilOf(n), want) << n;
                        continue;
                    }
                    ASSERT_EQ(CivilOf(n), want) << n;
                    // DayNumber takes the year as written, so the walk can begin at year 1;
                    // MakeDate would turn year 50 into 1950.
                    ASSERT_EQ(DayNumber(y, m, d), n) << y << "-" << m << "-" << d;
                    // A time of day, or a value just below the next midnight, is still that day.
                    for (const double part : {0.0, 0.5, 0.999}) {
                        // Before day 0 the fraction still counts forward: -5 + 0.5 is -4.5 and
                        // must read as day -5. Cutting toward zero would give -4, the next day.
                        const DateValue v = double(n) + part;
                        ASSERT_EQ(FieldsOf(v), want) << v;
                        ASSERT_EQ(YearOf(v), want.year);
                        ASSERT_EQ(MonthOf(v), want.month);
                        ASSERT_EQ(DayOf(v), want.day);
                    }
                }
            }
        }
    }
}

TEST(DateValue, FarYearsCountOnDayByDay)
{
    // Near year 0 and a million years and more either side, where the quick count of the common
    // years hands over to the count of any year: each day follows the one before by the
    // calendar's month lengths and comes back to its number.
    auto next = [](bool julian, YearMonthDay v) {
        // Works on its own copy of the date. Years simply count up, so year 0 follows year -1 with
        // no gap.
        if (++v.day > oracle::MonthLength(julian, v.year, v.month)) {
            v.day = 1;
            if (++v.month > 12) {
                v.month = 1;
                ++v.year;
            }
        }
        return v;
    };
    // Each start lies 800 days ahead of the day of interest, so the walk of 1600 days crosses it
    // about halfway. 146097 days make 400 Gregorian years and 1461 make four Julian ones, so 3000
    // and 300000 cycles both reach back 1,200,000 years.
    const long long starts[] = {
        -693899 - 800,                         // 1 March of year 0
        -146097LL * 3000 - 693899 - 800,       // 1 March of Gregorian year -1,200,000
        (1LL << 30) - 146097LL * 3000 - 693899 - 800,
        -1461LL * 300000 - 693901 - 800,       // 1 March of Julian year -1,200,000
        (1LL << 30) - 1461LL * 300000 - 693901 - 800,
        oracle::DayCount(false, 1700000, 1, 1) - kJdnOfDayZero - 800,
    };
    for (const long long start : starts) {
        YearMonthDay g = CivilOf(start), j = JulianCivilOf(start);
        for (long long n = start + 1; n <= start + 1600; ++n) {
            g = next(false, g);
            j = next(true, j);
            ASSERT_EQ(CivilOf(n), g) << n;
            ASSERT_EQ(JulianCivilOf(n), j) << n;
            ASSERT_EQ(DayNumber(g.year, g.month, g.day), n) << n;
            // The added 7 keeps the remainder from going negative. Day 0 gives 5 + 1 = 6,
            // Saturday; day -1 gives 11 % 7 + 1 = 5, Friday.
            ASSERT_EQ(WeekdayOf(double(n)), int((n % 7 + 7 + 5) % 7) + 1) << n;
        }
    }
}

TEST(DateValue, DaysBetweenAndTimesOfDay)
{
    EXPECT_EQ(DaysBetween(MakeDate(2002, 1, 1), MakeDate(2002, 12, 31)), 364);
    EXPECT_EQ(DaysBetween(MakeDate(2002, 12, 31), MakeDate(2002, 1, 1)), -364);
    // Whole days are compared, not elapsed time: these two are only 0.2 of a day apart but lie on
    // neighbouring dates.
    EXPECT_EQ(DaysBetween(MakeDate(2002, 1, 1) + 0.9, MakeDate(2002, 1, 2) + 0.1), 1);

    // A negative value counts up from the midnight below it, so -0.25 is 18:00 on 29 December
    // 1899, not 6:00.
    struct Case { DateValue v; int h, m, s; } cases[] = {
        {MakeTime(8, 28, 44), 8, 28, 44},
        {-0.25, 18, 0, 0},
        {1.0 + MakeTime(0, 5, 0), 0, 5, 0},
        {-MakeTime(0, 10, 0), 23, 50, 0},
        {MakeTime(23, 59, 59), 23, 59, 59},
        {0.5, 12, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HourOf(c.v), c.h) << c.v;
        EXPECT_EQ(MinuteOf(c.v), c.m) << c.v;
        EXPECT_EQ(SecondOf(c.v), c.s) << c.v;
    }
    EXPECT_EQ(DayOf(-0.25), 29);
}

TEST(DateValue, TodayComesFromTheReplaceableClock)
{
    SetTodayClock([] { return MakeDate(2002, 1, 15) + 0.75; });
    EXPECT_EQ(Today(), MakeDate(2002, 1, 15));
    // Without this, later tests in the same process would still get 15 January 2002 as today.
    SetTodayClock(nullptr);
    EXPECT_GT(YearOf(Today()), 2000);
}

}  // namespace
