/*
 * Checks the lag in days between the Julian and Gregorian calendars and the conversions built on
 * it. Cases for StyleShift and ShownShift fix the lag by year, month and style. The later tests
 * turn a clicked day into a stored date and a stored date back into the day shown, including years
 * below 100 and Julian leap days that the Gregorian calendar lacks.
 */
#include <gtest/gtest.h>

#include "core/calendar_state.h"
#include "core/style_shift.h"

namespace {

class StyleShiftTest : public ::testing::Test {};

TEST_F(StyleShiftTest, ShiftByYearAndMonthRule)
{
    // The lag grows in March of a century year that 400 does not divide: 1900 has 12 in January
    // and 13 in March. In the first centuries it is negative.
    struct Case { int curYear, month, want; } cases[] = {
        {2002, 3, 13}, {2002, 1, 13}, {1900, 1, 12}, {1900, 3, 13}, {2100, 1, 13}, {2100, 3, 14},
        {1582, 10, 10}, {1800, 3, 12}, {1, 1, -2}, {1, 3, -2}, {99, 3, -2}, {100, 2, -2},
        {100, 3, -1}, {3000, 3, 21}, {3000, 1, 20},
    };
    for (const auto& c : cases) {
        const DateValue d = MakeDate(2002, c.month, 10);  // only its month counts
        EXPECT_EQ(StyleShift(c.curYear, Style::Julian, true, d), c.want) << c.curYear << "/" << c.month;
    }
}

TEST_F(StyleShiftTest, ForceAndStyle)
{
    const DateValue d = MakeDate(2002, 3, 5);
    // Without the force flag StyleShift is 0 in the Julian style and 13 in the Gregorian; the flag
    // gives 13 in both. ShownShift goes the other way round, with 0 for the Gregorian.
    EXPECT_EQ(StyleShift(2002, Style::Julian, false, d), 0);
    EXPECT_EQ(StyleShift(2002, Style::Julian, true, d), 13);
    EXPECT_EQ(ShownShift(2002, Style::Julian, d), 13);
    EXPECT_EQ(StyleShift(2002, Style::Gregorian, false, d), 13);
    EXPECT_EQ(StyleShift(2002, Style::Gregorian, true, d), 13);
    EXPECT_EQ(ShownShift(2002, Style::Gregorian, d), 0);
}

TEST_F(StyleShiftTest, ZeroDateStandsForJanuary)
{
    EXPECT_EQ(StyleShift(2002, Style::Gregorian, true, 0), 13);
    EXPECT_EQ(StyleShift(2100, Style::Gregorian, true, 0), 13);  // January's lag, not December's or March's
}

TEST_F(StyleShiftTest, ClickedDayToCurDate)
{
    constexpr Style J = Style::Julian, G = Style::Gregorian;
    // The clicked day plus the lag is the stored date: 28 February 1900 plus 12 is 12 March. Year
    // 50 has a lag of -2, so 10 March becomes the 8th, and the stored year reads 1950.
    struct Case { Style shown; int y, m, n; int wantY, wantM, wantD; } cases[] = {
        {J, 1900, 2, 28, 1900, 3, 12},
        {J, 1900, 2, 29, 1900, 3, 13},
        {J, 1900, 3, 1, 1900, 3, 14},
        {J, 2002, 1, 1, 2002, 1, 14},
        {G, 2002, 1, 15, 2002, 1, 15},
        {J, 50, 3, 10, 1950, 3, 8},
        {J, 2000, 2, 29, 2000, 3, 13},
    };
    for (const auto& c : cases) {
        const DateValue d = ClickedDate(c.y, c.m, c.n, c.shown);
        EXPECT_EQ(YearOf(d), c.wantY) << c.y << "-" << c.m << "-" << c.n;
        EXPECT_EQ(MonthOf(d), c.wantM) << c.y << "-" << c.m << "-" << c.n;
        EXPECT_EQ(DayOf(d), c.wantD) << c.y << "-" << c.m << "-" << c.n;
    }
}

TEST_F(StyleShiftTest, YearOffsetRecoversTheTrueYear)
{
    SelectedDay sel;
    // MakeDate stores year 50 as 1950, and the offset is the difference from the true year, 1900.
    // From year 100 on nothing is widened.
    sel.date = MakeDate(50, 3, 8);
    sel.trueYear = 50;
    EXPECT_EQ(YearOffsetOf(sel), 1900);
    sel.date = MakeDate(5, 3, 8);
    sel.trueYear = 5;
    EXPECT_EQ(YearOffsetOf(sel), 2000);
    for (int y : {100, 101, 1900, 2002, 3000}) {
        sel.date = MakeDate(y, 6, 1);
        sel.trueYear = int16_t(y);
        EXPECT_EQ(YearOffsetOf(sel), 0) << y;
    }
}

TEST_F(StyleShiftTest, JulianReadingAndFourYearDevice)
{
    const DateValue j = JulianOf(MakeDate(2002, 1, 14), 2002);
    EXPECT_EQ(DayOf(j), 1);
    EXPECT_EQ(MonthOf(j), 1);

    // 13 March 1900, moved to 1904, less 13 days reads 29 February.
    SelectedDay sel;
    // In 1900 itself, 13 March less 13 days would read 28 February, as the Gregorian year has no
    // 29th. 1904 has one. The lag still comes from the year field, which stays 1900.
    sel.year = 1900;
    sel.style = Style::Julian;
    sel.date = FourYearsOn(MakeDate(1900, 3, 13));
    const DateValue r = ShownReading(sel);
    EXPECT_EQ(MonthOf(r), 2);
    EXPECT_EQ(DayOf(r), 29);
}

}  // namespace
