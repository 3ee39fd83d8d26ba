#include <gtest/gtest.h>

#include <tuple>

#include "church/pascha.h"
#include "core/calendar_state.h"

namespace {

class PaschaTest : public ::testing::Test {};

TEST_F(PaschaTest, Captions)
{
    const QString prav = QStringLiteral(u"Православная - "), cat = QStringLiteral(u"Католическая  - ");
    constexpr Style G = Style::Gregorian, J = Style::Julian;
    struct Case { int year; Style shown; const char16_t* prav; const char16_t* cat; } cases[] = {
        {2002, G, u"5 мая", u"31 марта"},
        {2002, J, u"22 апреля", u"18 марта"},
        {2010, G, u"4 апреля", u"4 апреля"},     // Julian d = e = 0: 22 March
        {1983, G, u"8 мая", u"3 апреля"},        // Julian d = 28, e = 6: no correction
        {2078, G, u"8 мая", u"3 апреля"},
        {1996, J, u"1 апреля", u"25 марта"},    // d + e = 10: day 32 of March
        {2018, G, u"8 апреля", u"1 апреля"},
        {2029, G, u"8 апреля", u"1 апреля"},
        {1981, G, u"26 апреля", u"19 апреля"},   // d + e = 35
        {2076, G, u"26 апреля", u"19 апреля"},
        {1954, G, u"25 апреля", u"18 апреля"},   // d = 28, e = 6
        {2049, G, u"25 апреля", u"18 апреля"},
        {1900, G, u"22 апреля", u"15 апреля"},
        {1900, J, u"9 апреля", u"2 апреля"},
        {1583, G, u"10 апреля", u"10 апреля"},
        {3000, G, u"20 апреля", u"13 апреля"},
        {3000, J, u"30 марта", u"23 марта"},
        // Gauss's Gregorian constants, not 14 + round(Y / 200 + 0.1).
        {2086, G, u"7 апреля", u"31 марта"},
        {2093, G, u"19 апреля", u"12 апреля"},
        {2095, G, u"24 апреля", u"24 апреля"},
        {1734, G, u"25 апреля", u"25 апреля"},
        {2326, G, u"25 апреля", u"25 апреля"},
        // Years 1..99 go through MakeDate's year rule; the shift is -2 days.
        {50, G, u"27 марта", u"27 марта"},
        {50, J, u"29 марта", u"29 марта"},
        {1, G, u"25 марта", u"1 апреля"},
        {1, J, u"27 марта", u"3 апреля"},
    };
    for (const Case& c : cases) {
        const PaschaTexts t = PaschaSet(c.year, c.shown);
        EXPECT_EQ(t.prav.toStdString(), (prav + QString::fromUtf16(c.prav)).toStdString()) << c.year << (c.shown == G ? " new" : " old");
        EXPECT_EQ(t.cat.toStdString(), (cat + QString::fromUtf16(c.cat)).toStdString()) << c.year << (c.shown == G ? " new" : " old");
    }
}

TEST_F(PaschaTest, UnconvertedJulianPaschaIsAJulianReadingInEitherStyle)
{
    EXPECT_EQ(PaschaOf(1983, Style::Julian), MakeDate(1983, 4, 25));
    EXPECT_EQ(PaschaOf(1983, Style::Gregorian), MakeDate(1983, 4, 3));
    EXPECT_EQ(PaschaOf(50, Style::Julian), MakeDate(1950, 3, 29));  // the year rule's 1950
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
        const DateValue jul = PaschaOf(y, Style::Julian), greg = PaschaOf(y, Style::Gregorian);
        ASSERT_EQ(std::make_pair(MonthOf(jul), DayOf(jul)), JulianEaster(y)) << y;
        const YearMonthDay fields = JulianPaschaOf(y);
        ASSERT_EQ(std::make_tuple(fields.year, fields.month, fields.day), std::tuple_cat(std::make_tuple(y), JulianEaster(y))) << y;
        ASSERT_EQ(std::make_pair(MonthOf(greg), DayOf(greg)), GregorianEaster(y)) << y;
        // Both read in the new style: Sundays of the true Gregorian year.
        for (DateValue p : {PaschaShown(y, Style::Julian, Style::Gregorian), PaschaShown(y, Style::Gregorian, Style::Gregorian)}) {
            ASSERT_EQ(WeekdayOf(DateValue(DayNumber(y, MonthOf(p), DayOf(p)))), 7) << y;
            ASSERT_TRUE(MonthOf(p) >= 3 && MonthOf(p) <= 5) << y;
        }
        // And in the old style, March..May of the Julian calendar.
        for (DateValue p : {PaschaShown(y, Style::Julian, Style::Julian), PaschaShown(y, Style::Gregorian, Style::Julian)})
            ASSERT_TRUE(MonthOf(p) >= 3 && MonthOf(p) <= 5) << y;
    }
}

TEST_F(PaschaTest, TheJulianPaschaBeforeYearOneIsTheDatesFields)
{
    // Where the remainders of Gauss's arithmetic go negative (the church week of the first
    // days counts from the Pascha of year 0 and the year before).
    for (int y = -40; y <= 0; ++y) {
        const DateValue p = PaschaOf(y, Style::Julian);
        EXPECT_EQ(JulianPaschaOf(y), (YearMonthDay{y, MonthOf(p), DayOf(p)})) << y;
    }
}

}  // namespace
