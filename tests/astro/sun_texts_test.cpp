/*
 * Checks the wording made from one sunrise and sunset pair: the tooltip of a day cell and the
 * three lines of the day view. Each test walks a table of pairs, given as seconds after midnight
 * or as a polar marker. Results are compared as standard strings.
 */
#include <gtest/gtest.h>

#include "astro/sun_texts.h"

namespace {

int32_t At(int h, int m, int s = 0) { return h * 3600 + m * 60 + s; }

SunPair PolarNight() { return {0, 0, SunDay::PolarNight}; }
SunPair PolarDay() { return {0, 0, SunDay::PolarDay}; }

TEST(SunTextsTest, DayCellTooltip)
{
    // Minutes are cut off, not rounded: 8:28:44 must read 8:28.
    struct Case { SunPair e; QString want; } cases[] = {
        {{At(8, 28, 44), At(15, 58, 44)}, QStringLiteral(u"Солнце: восход -  8:28; заход -  15:58")},
        {{At(10, 5), At(14, 0)}, QStringLiteral(u"Солнце: восход -  10:05; заход -  14:00")},
        // A time carried before midnight reads as the evening before.
        {{-6 * 3600, At(7, 9)}, QStringLiteral(u"Солнце: восход -  18:00; заход -  7:09")},
        {PolarNight(), QStringLiteral(u"Полярная ночь")},
        {PolarDay(), QStringLiteral(u"Полярный день")},
    };
    for (const Case& c : cases) EXPECT_EQ(SunTooltip(c.e).toStdString(), c.want.toStdString());
}

TEST(SunTextsTest, DayViewLines)
{
    // The blanks are part of the expected text. When the hour of rise has two digits, the set and
    // length lines carry one blank more than when it has one. Length is set minus rise: 14:00 -
    // 10:05 = 3:55.
    struct Case { SunPair e; QString rise, set, length; } cases[] = {
        {{At(8, 27, 44), At(16, 54, 44)},
         QStringLiteral(u"Восход  8 : 27"), QStringLiteral(u"Заход  16 : 54"), QStringLiteral(u"Долг. дня   8 : 27")},
        {{At(10, 5), At(14, 0)},
         QStringLiteral(u"Восход 10 : 05"), QStringLiteral(u"Заход   14 : 00"), QStringLiteral(u"Долг. дня    3 : 55")},
        {{At(4, 37, 44), At(21, 47, 44)},
         QStringLiteral(u"Восход  4 : 37"), QStringLiteral(u"Заход  21 : 47"), QStringLiteral(u"Долг. дня 17 : 10")},
        {{At(10, 30), At(22, 0)},
         QStringLiteral(u"Восход 10 : 30"), QStringLiteral(u"Заход   22 : 00"), QStringLiteral(u"Долг. дня  11 : 30")},
        {PolarNight(), QStringLiteral(u" Полярная"), QStringLiteral(u"     ночь"), QString()},
        {PolarDay(), QStringLiteral(u" Полярный"), QStringLiteral(u"     день"), QString()},
    };
    for (const Case& c : cases) {
        const SunLines l = SunLinesOf(c.e);
        EXPECT_EQ(l.rise.toStdString(), c.rise.toStdString());
        EXPECT_EQ(l.set.toStdString(), c.set.toStdString());
        EXPECT_EQ(l.length.toStdString(), c.length.toStdString());
    }
}

}  // namespace
