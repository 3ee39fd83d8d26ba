#include <gtest/gtest.h>

#include "core/datevalue.h"

namespace {

struct Ymd { int y, m, d; };

Ymd Fields(DateValue v) { return {YearOf(v), MonthOf(v), DayOf(v)}; }

TEST(DateValue, MakeDateCarriesAndAppliesTwoDigitYears)
{
    struct Case { int y, m, d; Ymd want; } cases[] = {
        {1900, 2, 29, {1900, 3, 1}},  {1904, 2, 29, {1904, 2, 29}}, {2002, 13, 1, {2003, 1, 1}},
        {2002, 3, 0, {2002, 2, 28}},  {50, 3, 10, {1950, 3, 10}},   {5, 1, 1, {2005, 1, 1}},
        {0, 1, 1, {2000, 1, 1}},      {29, 12, 31, {2029, 12, 31}}, {30, 1, 1, {1930, 1, 1}},
        {99, 13, 1, {2000, 1, 1}},    {100, 1, 1, {100, 1, 1}},     {9999, 12, 31, {9999, 12, 31}},
        {2002, 0, 1, {2001, 12, 1}},  {2002, -11, 1, {2001, 1, 1}}, {2002, 1, 366, {2003, 1, 1}},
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
    int weekday = WeekdayOf(v);
    while (y <= 9999) {
        ASSERT_EQ(YearOf(v), y);
        ASSERT_EQ(MonthOf(v), m);
        ASSERT_EQ(DayOf(v), d);
        ASSERT_EQ(WeekdayOf(v), weekday);
        if (y >= 100) { ASSERT_EQ(MakeDate(y, m, d), v); }
        const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
        const int ml = (m == 2 && leap) ? 29 : len[m];
        if (++d > ml) { d = 1; if (++m > 12) { m = 1; ++y; } }
        v = AddDays(v, 1);
        weekday = weekday % 7 + 1;
    }
}

TEST(DateValue, DaysBetweenAndTimesOfDay)
{
    EXPECT_EQ(DaysBetween(MakeDate(2002, 1, 1), MakeDate(2002, 12, 31)), 364);
    EXPECT_EQ(DaysBetween(MakeDate(2002, 12, 31), MakeDate(2002, 1, 1)), -364);
    EXPECT_EQ(DaysBetween(MakeDate(2002, 1, 1) + 0.9, MakeDate(2002, 1, 2) + 0.1), 1);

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
    SetTodayClock(nullptr);
    EXPECT_GT(YearOf(Today()), 2000);
}

}  // namespace
