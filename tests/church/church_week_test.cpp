// The week, its tone and the fasting line of days whose answers were worked out by hand from
// the rules: Pascha by Gauss's Julian arithmetic, the Julian date as the Gregorian one less 13
// days (12 before the Julian 29 February 1900, 14 after the Julian 29 February 2100, 2 more
// in the year 50), weeks and tones by counting Sundays.
#include <gtest/gtest.h>

#include "church/church_week.h"
#include "core/datevalue.h"

namespace {

struct Row {
    int y, m, d;  // Gregorian
    const char16_t* week;
    bool fastDay;
    const char* food;
    const char16_t* fasting;
};

const Row kRows[] = {
    // The checks the rules were given with.
    {2026, 12, 22, u"Седмица 30-я по Пятидесятнице, глас 4", true, "oil", u"Рождественский пост: пища с растительным маслом"},
    {2025, 12, 22, u"Седмица 29-я по Пятидесятнице, глас 3", true, "hot-no-oil", u"Рождественский пост: горячая пища без масла"},
    // Pascha 2026: 30 March Julian, 12 April.
    {2026, 4, 12, u"", false, "none", u""},
    {2026, 4, 15, u"Светлая седмица", false, "none", u"Сплошная седмица — поста нет"},
    {2026, 4, 19, u"Неделя 2-я по Пасхе, глас 1", false, "none", u""},
    {2026, 4, 22, u"Седмица 2-я по Пасхе, глас 1", true, "fish", u"Постный день — разрешается рыба"},
    {2026, 5, 31, u"Неделя 8-я по Пасхе, глас 7", false, "none", u""},
    {2026, 6, 3, u"Седмица 1-я по Пятидесятнице, глас 7", false, "none", u"Сплошная седмица — поста нет"},
    {2026, 6, 7, u"Неделя 1-я по Пятидесятнице, глас 8", false, "none", u""},
    {2026, 6, 8, u"Седмица 2-я по Пятидесятнице, глас 8", true, "hot-no-oil", u"Петров пост: горячая пища без масла"},
    {2026, 7, 10, u"Седмица 6-я по Пятидесятнице, глас 4", true, "dry", u"Петров пост: сухоядение"},
    {2026, 7, 12, u"Неделя 6-я по Пятидесятнице, глас 5", false, "none", u""},  // 29 June: the fast is over
    {2025, 7, 7, u"Седмица 5-я по Пятидесятнице, глас 3", true, "fish", u"Петров пост: разрешается рыба"},  // 24 June, a Monday
    {2025, 7, 11, u"Седмица 5-я по Пятидесятнице, глас 3", true, "dry", u"Петров пост: сухоядение"},  // 28 June
    {2026, 8, 17, u"Седмица 12-я по Пятидесятнице, глас 2", true, "dry", u"Успенский пост: сухоядение"},
    {2026, 8, 19, u"Седмица 12-я по Пятидесятнице, глас 2", true, "fish", u"Успенский пост: разрешается рыба"},
    {2026, 8, 28, u"Седмица 13-я по Пятидесятнице, глас 3", true, "fish", u"Постный день — разрешается рыба"},
    {2026, 9, 11, u"Седмица 15-я по Пятидесятнице, глас 5", true, "oil", u"Постный день — пища с растительным маслом"},
    {2026, 9, 27, u"Неделя 17-я по Пятидесятнице, глас 8", true, "oil", u"Постный день — пища с растительным маслом"},
    {2026, 10, 7, u"Седмица 19-я по Пятидесятнице, глас 1", true, "hot-no-oil", u"Постный день — горячая пища без масла"},
    {2026, 10, 9, u"Седмица 19-я по Пятидесятнице, глас 1", true, "fish", u"Постный день — разрешается рыба"},
    {2026, 10, 14, u"Седмица 20-я по Пятидесятнице, глас 2", true, "fish", u"Постный день — разрешается рыба"},
    {2026, 11, 28, u"Седмица 26-я по Пятидесятнице, глас 8", true, "fish", u"Рождественский пост: разрешается рыба"},
    {2026, 12, 4, u"Седмица 27-я по Пятидесятнице, глас 1", true, "fish", u"Рождественский пост: разрешается рыба"},
    {2026, 12, 16, u"Седмица 29-я по Пятидесятнице, глас 3", true, "hot-no-oil", u"Рождественский пост: горячая пища без масла"},
    {2025, 12, 19, u"Седмица 28-я по Пятидесятнице, глас 2", true, "fish", u"Рождественский пост: разрешается рыба"},
    {2027, 1, 2, u"Седмица 31-я по Пятидесятнице, глас 5", true, "oil", u"Рождественский пост: пища с растительным маслом"},
    {2027, 1, 4, u"Седмица 32-я по Пятидесятнице, глас 6", true, "dry", u"Рождественский пост: сухоядение"},
    {2027, 1, 6, u"Седмица 32-я по Пятидесятнице, глас 6", true, "oil", u"Рождественский пост: пища с растительным маслом"},
    {2027, 1, 7, u"Седмица 32-я по Пятидесятнице, глас 6", false, "none", u"Святки — поста нет"},
    // The Julian year 2027 before its weeks of Lent: still counted from Pentecost 2026.
    {2027, 1, 15, u"Седмица 33-я по Пятидесятнице, глас 7", false, "none", u"Святки — поста нет"},
    {2027, 1, 18, u"Седмица 34-я по Пятидесятнице, глас 8", true, "oil", u"Постный день — пища с растительным маслом"},
    {2024, 1, 19, u"Седмица 33-я по Пятидесятнице, глас 7", false, "none", u"Поста нет"},  // Theophany on a Friday
    {2027, 2, 19, u"Седмица 38-я по Пятидесятнице, глас 4", true, "fish", u"Постный день — разрешается рыба"},
    // Pascha 2027: 19 April Julian, 2 May.
    {2027, 2, 21, u"Неделя о мытаре и фарисее, глас 5", false, "none", u""},
    {2027, 2, 24, u"Седмица о мытаре и фарисее, глас 5", false, "none", u"Сплошная седмица — поста нет"},
    {2027, 3, 3, u"Седмица мясопустная, глас 6", true, "fish", u"Постный день — разрешается рыба"},
    {2027, 3, 10, u"Сырная седмица, глас 7", false, "no-meat", u"Сырная седмица — исключается мясо"},
    {2027, 3, 14, u"Неделя сыропустная, воспоминание Адамова изгнания, глас 8", false, "no-meat", u"Сырная седмица — исключается мясо"},
    {2027, 3, 15, u"Седмица 1-я Великого поста, глас 8", true, "total", u"Великий пост: полное воздержание от пищи"},
    {2027, 3, 18, u"Седмица 1-я Великого поста, глас 8", true, "dry", u"Великий пост: сухоядение"},
    {2027, 3, 21, u"Неделя 1-я Великого поста, Торжество Православия, глас 1", true, "oil", u"Великий пост: пища с растительным маслом"},
    {2027, 3, 23, u"Седмица 2-я Великого поста, глас 1", true, "hot-no-oil", u"Великий пост: горячая пища без масла"},
    {2027, 4, 7, u"Седмица 4-я Великого поста, глас 3", true, "fish", u"Великий пост: разрешается рыба"},  // the Annunciation
    {2027, 4, 18, u"Неделя 5-я Великого поста, прп. Марии Египетской, глас 5", true, "oil", u"Великий пост: пища с растительным маслом"},
    {2027, 4, 19, u"Седмица 6-я Великого поста", true, "dry", u"Великий пост: сухоядение"},
    {2027, 4, 24, u"Седмица 6-я Великого поста", true, "caviar", u"Великий пост: разрешается рыбная икра"},
    {2027, 4, 25, u"Неделя ваий, Вход Господень в Иерусалим", true, "fish", u"Великий пост: разрешается рыба"},
    {2027, 4, 29, u"Страстная седмица", true, "oil", u"Великий пост: пища с растительным маслом"},
    {2027, 4, 30, u"Страстная седмица", true, "total", u"Великий пост: воздержание от пищи до выноса Плащаницы"},
    {2027, 5, 1, u"Страстная седмица", true, "dry", u"Великий пост: сухоядение"},
    {2026, 4, 7, u"Страстная седмица", true, "oil", u"Великий пост: пища с растительным маслом"},  // the Annunciation
    // 1900: the Julian 29 February is 13 March; Pascha 9 April Julian, 22 April.
    {1900, 3, 13, u"Седмица 2-я Великого поста, глас 5", true, "hot-no-oil", u"Великий пост: горячая пища без масла"},
    {1900, 3, 5, u"Седмица 1-я Великого поста, глас 4", true, "total", u"Великий пост: полное воздержание от пищи"},
    // 2100: Pascha 18 April Julian, 2 May.
    {2100, 5, 2, u"", false, "none", u""},
    {2100, 5, 5, u"Светлая седмица", false, "none", u"Сплошная седмица — поста нет"},
    {2100, 12, 22, u"Седмица 27-я по Пятидесятнице, глас 1", true, "hot-no-oil", u"Рождественский пост: горячая пища без масла"},
    // 50: Pascha 29 March Julian, 27 March Gregorian; the Annunciation in Holy Week.
    {50, 3, 27, u"", false, "none", u""},
    {50, 3, 23, u"Страстная седмица", true, "oil", u"Великий пост: пища с растительным маслом"},
};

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
                const JulianYmd j = JulianOfDayNumber(n);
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
        const JulianYmd j = JulianOfDayNumber(DayNumber(c.gy, c.gm, c.gd));
        EXPECT_EQ(j.year, c.jy) << c.gy << '-' << c.gm << '-' << c.gd;
        EXPECT_EQ(j.month, c.jm) << c.gy << '-' << c.gm << '-' << c.gd;
        EXPECT_EQ(j.day, c.jd) << c.gy << '-' << c.gm << '-' << c.gd;
    }
}

}  // namespace
