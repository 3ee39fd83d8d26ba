#include <gtest/gtest.h>

#include "church/pascha.h"
#include "core/calendar_state.h"

namespace {

class PaschaTest : public ::testing::Test {};

TEST_F(PaschaTest, Captions)
{
    const QString prav = QStringLiteral(u"Православная - "), cat = QStringLiteral(u"Католическая  - ");
    struct Case { int year; bool grig; const char16_t* prav; const char16_t* cat; } cases[] = {
        {2002, true, u"5 мая", u"31 марта"},
        {2002, false, u"22 апреля", u"18 марта"},
        {2010, true, u"4 апреля", u"4 апреля"},     // Julian d = e = 0: 22 March
        {1983, true, u"8 мая", u"3 апреля"},        // Julian d = 28, e = 6: no correction
        {2078, true, u"8 мая", u"3 апреля"},
        {1996, false, u"1 апреля", u"25 марта"},    // d + e = 10: day 32 of March
        {2018, true, u"8 апреля", u"1 апреля"},
        {2029, true, u"8 апреля", u"1 апреля"},
        {1981, true, u"26 апреля", u"19 апреля"},   // d + e = 35
        {2076, true, u"26 апреля", u"19 апреля"},
        {1954, true, u"25 апреля", u"18 апреля"},   // d = 28, e = 6
        {2049, true, u"25 апреля", u"18 апреля"},
        {1900, true, u"22 апреля", u"15 апреля"},
        {1900, false, u"9 апреля", u"2 апреля"},
        {1583, true, u"10 апреля", u"10 апреля"},
        {3000, true, u"20 апреля", u"13 апреля"},
        {3000, false, u"30 марта", u"23 марта"},
        // Gauss's Gregorian constants, not 14 + round(Y / 200 + 0.1).
        {2086, true, u"7 апреля", u"31 марта"},
        {2093, true, u"19 апреля", u"12 апреля"},
        {2095, true, u"24 апреля", u"24 апреля"},
        {1734, true, u"25 апреля", u"25 апреля"},
        {2326, true, u"25 апреля", u"25 апреля"},
        // Years 1..99 go through MakeDate's year rule; the shift is -2 days.
        {50, true, u"27 марта", u"27 марта"},
        {50, false, u"29 марта", u"29 марта"},
        {1, true, u"25 марта", u"1 апреля"},
        {1, false, u"27 марта", u"3 апреля"},
    };
    for (const Case& c : cases) {
        const PaschaTexts t = PaschaSet(c.year, c.grig);
        EXPECT_EQ(t.prav.toStdString(), (prav + QString::fromUtf16(c.prav)).toStdString()) << c.year << c.grig;
        EXPECT_EQ(t.cat.toStdString(), (cat + QString::fromUtf16(c.cat)).toStdString()) << c.year << c.grig;
    }
}

TEST_F(PaschaTest, UnconvertedJulianPaschaIsAJulianReadingInEitherStyle)
{
    EXPECT_EQ(PaschaOf(1983, true), MakeDate(1983, 4, 25));
    EXPECT_EQ(PaschaOf(1983, false), MakeDate(1983, 4, 3));
    EXPECT_EQ(PaschaOf(50, true), MakeDate(1950, 3, 29));  // the year rule's 1950
}

// Independent computus (Meeus): a = Y mod 4, b = Y mod 7, c = Y mod 19 for the Julian one,
// the Meeus/Jones/Butcher arithmetic for the Gregorian one. Month and day.
std::pair<int, int> JulianEaster(int y)
{
    const int d = (19 * (y % 19) + 15) % 30;
    const int e = (2 * (y % 4) + 4 * (y % 7) - d + 34) % 7;
    return {(d + e + 114) / 31, (d + e + 114) % 31 + 1};
}

std::pair<int, int> GregorianEaster(int y)
{
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    return {(h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1};
}

TEST_F(PaschaTest, EveryYearAgreesWithAnIndependentComputusAndIsASunday)
{
    for (int y = 1; y <= 3000; ++y) {
        const DateValue jul = PaschaOf(y, true), greg = PaschaOf(y, false);
        ASSERT_EQ(std::make_pair(MonthOf(jul), DayOf(jul)), JulianEaster(y)) << y;
        ASSERT_EQ(std::make_pair(MonthOf(greg), DayOf(greg)), GregorianEaster(y)) << y;
        // Both read in the new style: Sundays of the true Gregorian year.
        for (DateValue p : {PaschaShown(y, true, true), PaschaShown(y, false, true)}) {
            ASSERT_EQ(WeekdayOf(DateValue(DayNumber(y, MonthOf(p), DayOf(p)))), 7) << y;
            ASSERT_TRUE(MonthOf(p) >= 3 && MonthOf(p) <= 5) << y;
        }
        // And in the old style, March..May of the Julian calendar.
        for (DateValue p : {PaschaShown(y, true, false), PaschaShown(y, false, false)})
            ASSERT_TRUE(MonthOf(p) >= 3 && MonthOf(p) <= 5) << y;
    }
}

}  // namespace
