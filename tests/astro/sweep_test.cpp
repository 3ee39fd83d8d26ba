// Every year 1..3000 and every month, in both styles, through the sun table, the moon days,
// both Easters and the Eastern year, looking for NaNs and values outside their ranges.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "astro/moon.h"
#include "astro/sun.h"
#include "astro/sun_texts.h"
#include "church/pascha.h"
#include "eastern/vost.h"

namespace {

class SweepTest : public ::testing::Test {};

// The old style has a leap day every fourth year; the new one drops it in centuries not divisible
// by 400, so February 1900 has 29 days in the old style and 28 in the new.
int FebruaryOf(int y, bool grig)
{
    if (y % 4 != 0) return 28;
    return (grig && y % 100 == 0 && y % 400 != 0) ? 28 : 29;
}

void CheckSunTable(int y, const Calendar::SunTable& table)
{
    // Entry 10 is 1 January, so the first ten entries belong to the December before, and the
    // remaining 366 cover even a leap year.
    for (int i = 0; i < 376; ++i) {
        const SunPair& e = table[i];
        // 53 degrees north: never polar.
        ASSERT_FALSE(e.polar()) << y << " " << i;
        for (int32_t v : {e.rise, e.set}) {
            ASSERT_GT(v, 0) << y << " " << i;
            ASSERT_LT(v, 86400) << y << " " << i;
        }
        ASSERT_LT(e.rise, e.set) << y << " " << i;
        // Takes entries 10, 40 and so on up to 370, thirteen days a year, since building texts for
        // every entry adds work.
        if (i % 30 != 10) continue;  // the texts of a sample of days
        ASSERT_TRUE(SunTooltip(e).startsWith(QStringLiteral(u"Солнце: восход -  "))) << y << " " << i;
        ASSERT_FALSE(SunLinesOf(e).length.isEmpty()) << y << " " << i;
    }
}

// 32 lies past the end of any month and is let through the range check. In the second place it
// means there is no second date to compare; in the first it still fails below for months of 30 or
// 31 days.
void CheckMoonPair(const std::array<float, 2>& p, int len, const std::string& at)
{
    for (float v : p) {
        ASSERT_FALSE(std::isnan(v)) << at;
        ASSERT_TRUE(v == 32.0f || (v >= 1 && v < 61)) << at << " " << v;
    }
    if (p[1] != 32.0f) { ASSERT_NEAR(p[1] - p[0], 29.53059f, 1e-3) << at; }
    // A month of 30 or 31 days always holds one occurrence of each phase.
    if (len >= 30) { ASSERT_LE(int(std::floor(p[0])), len) << at << " " << p[0]; }
}

TEST_F(SweepTest, EveryYearAndMonthInBothStyles)
{
    const QRegularExpression start(QStringLiteral(u"\rГод начинается  (\\d+) (января|февраля|декабря)\\.$"));
    const QRegularExpression easter(QStringLiteral(u" - (\\d+) (марта|апреля|мая)$"));
    for (int y = 1; y <= 3000; ++y) {
        CheckSunTable(y, SunTableOf(y, LocRecord{}));
        // A failed ASSERT leaves only the helper it stands in, so the sweep has to stop itself
        // here.
        if (HasFatalFailure()) return;
        for (Style shown : {Style::Gregorian, Style::Julian}) {
            const bool grig = shown == Style::Gregorian;
            // The unused entry 0 lets the month number 1..12 serve as the index.
            const Calendar::MonthLenTable monthLen = {0, 31, uint8_t(FebruaryOf(y, grig)), 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            for (int m = 1; m <= 12; ++m) {
                for (uint8_t kind : {uint8_t(0), uint8_t(2)}) {
                    const std::string at = std::to_string(y) + "/" + std::to_string(m) + (grig ? " new" : " old")
                                         + " kind " + std::to_string(kind);
                    std::array<float, 2> p{MoonDayOf(y, m, kind), 0};
                    ASSERT_GT(p[0], 0) << at;
                    ASSERT_LE(p[0], 29.58f) << at;
                    // MoonDayOf is given no style, so its day is converted for the new style only,
                    // and before MoonPair completes the pair: the checks then see days of the
                    // month as shown.
                    if (grig) p[0] = MoonStyleOf(p[0], y, m, monthLen[m]);
                    MoonPair(p);
                    CheckMoonPair(p, monthLen[m], at);
                    if (HasFatalFailure()) return;
                }
            }
            const PaschaTexts t = PaschaSet(y, shown);
            ASSERT_TRUE(easter.match(t.prav).hasMatch()) << y << " " << t.prav.toStdString();
            ASSERT_TRUE(easter.match(t.cat).hasMatch()) << y << " " << t.cat.toStdString();

            const VostTexts v = ShowVostTexts(y, shown);
            ASSERT_TRUE(v.line0.startsWith(QStringLiteral(u"Год "))) << y;
            const auto mt = start.match(v.line1);
            ASSERT_TRUE(mt.hasMatch()) << y << " " << v.line1.toStdString();
            const int day = mt.captured(1).toInt();
            const QString month = mt.captured(2);
            // The new style allows 20 January to 20 February. The old style's window starts
            // earlier because the calendars drift apart: early in 3000 they differ by 20 days,
            // which turns 20 January into 31 December.
            if (month == QStringLiteral(u"декабря")) ASSERT_TRUE(!grig && day == 31) << y;
            else if (month == QStringLiteral(u"января")) ASSERT_TRUE(day >= (grig ? 20 : 1) && day <= 31) << y;
            else ASSERT_TRUE(day >= 1 && day <= (grig ? 20 : 29)) << y;
        }
    }
}

}  // namespace
