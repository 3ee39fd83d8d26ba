// The week, its tone and the fasting line of the days of the hand-worked table.
#include <gtest/gtest.h>

#include "church/church_week.h"
#include "church_week_table.h"
#include "core/datevalue.h"

namespace {

using week_table::kRows;
using week_table::Row;

TEST(ChurchWeek, DaysWorkedOutByHand)
{
    for (const Row& r : kRows) {
        SCOPED_TRACE(testing::Message() << r.y << '-' << r.m << '-' << r.d);
        const ChurchWeekLines l = ChurchWeekLinesOf(DayNumber(r.y, r.m, r.d));
        EXPECT_EQ(WeekLine(l.week).toStdString(), QString::fromUtf16(r.week).toStdString());
        EXPECT_EQ(l.fasting.fastDay, r.fastDay);
        EXPECT_STREQ(FoodKey(l.fasting.food), r.food);
        EXPECT_EQ(l.fasting.text.toStdString(), QString::fromUtf16(r.fasting).toStdString());
    }
}

// Over whole years: the tone runs 1..8 Sunday by Sunday and a weekday keeps its Sunday's, and
// only Wednesdays and Fridays are fast days outside the long and one-day fasts.
TEST(ChurchWeek, WholeYearsHoldTheirShape)
{
    for (int y : {1900, 2025, 2026, 2027, 2099}) {
        int lastTone = 0, sundayTone = -1;  // -1: no Sunday seen yet this year
        for (int64_t n = DayNumber(y, 1, 1); n < DayNumber(y + 1, 1, 1); ++n) {
            const ChurchWeekLines l = ChurchWeekLinesOf(n);
            const int weekday = WeekdayOf(DateValue(n));
            SCOPED_TRACE(testing::Message() << y << " day " << n);
            if (weekday == 7) {
                if (l.week.tone != 0 && lastTone != 0) {
                    EXPECT_EQ(l.week.tone, lastTone % 8 + 1);
                }
                lastTone = sundayTone = l.week.tone;
            } else if (l.week.tone != 0 && sundayTone != -1) {
                EXPECT_EQ(l.week.tone, sundayTone);
            }
            if (l.fasting.text.startsWith(u"Постный день")) {
                const YearMonthDay j = JulianCivilOf(n);
                const bool oneDay = (j.month == 1 && j.day == 5) || (j.month == 8 && j.day == 29)
                                    || (j.month == 9 && j.day == 14);
                EXPECT_TRUE(oneDay || weekday == 3 || weekday == 5);
            }
        }
    }
}

TEST(ChurchWeek, JulianDateOfADayNumber)
{
    struct {
        int gy, gm, gd, jy, jm, jd;
    } const cases[] = {{1900, 3, 13, 1900, 2, 29}, {1900, 3, 12, 1900, 2, 28}, {2100, 3, 14, 2100, 2, 29},
                       {2026, 1, 7, 2025, 12, 25}, {50, 3, 27, 50, 3, 29}, {1, 1, 1, 1, 1, 3}};
    for (const auto& c : cases) {
        const YearMonthDay j = JulianCivilOf(DayNumber(c.gy, c.gm, c.gd));
        EXPECT_EQ(j.year, c.jy) << c.gy << '-' << c.gm << '-' << c.gd;
        EXPECT_EQ(j.month, c.jm) << c.gy << '-' << c.gm << '-' << c.gd;
        EXPECT_EQ(j.day, c.jd) << c.gy << '-' << c.gm << '-' << c.gd;
    }
}

}  // namespace
