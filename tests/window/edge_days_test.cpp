// Days at the edges of the two reckonings, each showing as itself.
#include "astro/sun.h"
#include "astro/sun_texts.h"
#include "model_fixture.h"

namespace {

using EdgeDays = StartedModel;

TEST_F(EdgeDays, ShownAsClicked)
{
    struct Case { bool julian; int y, m, d; const char16_t* weekday; } cases[] = {
        {false, 50, 3, 10, u"Четверг"},       // the years 30..99 are stored 1900 years on
        {false, 99, 12, 31, u"Четверг"},
        {true, 50, 3, 10, u"Вторник"},
        {true, 1, 1, 1, u"Суббота"},          // Julian 1 January 1 = Gregorian 30 December of the year 0
        {true, 29, 1, 2, u"Воскресенье"},
        {true, 99, 1, 1, u"Вторник"},
        {true, 100, 1, 1, u"Среда"},        // 30 December 99, below the stored range
        {true, 100, 1, 2, u"Четверг"},
        {true, 200, 1, 1, u"Вторник"},
        {true, 100, 2, 29, u"Суббота"},
        {true, 100, 3, 1, u"Воскресенье"},
        {true, 200, 2, 29, u"Пятница"},
        {true, 1900, 12, 19, u"Вторник"},     // 1 January 1901
        {true, 1900, 12, 31, u"Воскресенье"},
        {true, 2100, 12, 31, u"Пятница"},
    };
    for (const auto& c : cases) {
        if (c.julian) Julian(); else Gregorian();
        Show(c.y, c.m);
        Click(c.d);
        const QString where = QStringLiteral("%1 %2-%3-%4").arg(c.julian ? "J" : "G").arg(c.y).arg(c.m).arg(c.d);
        EXPECT_EQ(model->lblShowDay.caption, QString::number(c.d)) << where.toStdString();
        EXPECT_EQ(model->lblShowMonth.caption, model->cboMonth.items[c.m - 1]) << where.toStdString();
        EXPECT_EQ(model->lblShowYear.caption, QString::number(c.y)) << where.toStdString();
        EXPECT_EQ(model->lblShowWeekDay.caption, QString::fromUtf16(c.weekday)) << where.toStdString();
        ASSERT_NE(model->SelCell, 37) << where.toStdString();
        EXPECT_EQ(model->lblDay[model->SelCell].caption, QString::number(c.d)) << where.toStdString();
    }
}

TEST_F(EdgeDays, SunLinesOfDaysOutsideTheDisplayedGregorianYear)
{
    struct Case { int y, m, d; int gy, gm, gd; } cases[] = {
        {1900, 12, 25, 1901, 1, 7},   // Julian late December lies in the next Gregorian year
        {2002, 12, 31, 2003, 1, 13},
        {100, 1, 1, 99, 12, 30},      // Julian early January of the first centuries, in the one before
    };
    Julian();
    for (const auto& c : cases) {
        Show(c.y, c.m);
        Click(c.d);
        const int e = int(DayNumber(c.gy, c.gm, c.gd) - DayNumber(c.gy, 1, 1)) + 10;
        const SunLines want = SunLinesOf(SunEntry(c.gy, e, model->LocRec));
        EXPECT_EQ(model->lblSunRise.caption, want.rise) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(model->lblSunSet.caption, want.set) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(model->lblDol.caption, want.length) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST_F(EdgeDays, MovableHolidayOnTheTrueWeekdayOfTheYears30To99)
{
    // First Sunday of May: 1 May in the year 50; 1950 had it on 7 May, a Saturday in 50.
    PrazVarRec may = EmptyVarRec(5);
    may.Item[0] = {WeekdayOfMonth::Nth(1, 7), QStringLiteral("Первое воскресенье мая")};
    ASSERT_TRUE(WritePrazVarRec(5, may));
    Show(50, 5);
    Click(1);
    EXPECT_EQ(model->lblShowWeekDay.caption, QStringLiteral("Воскресенье"));
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Первое воскресенье мая"));
    Click(7);
    EXPECT_TRUE(model->txtPrazdnik.text.isEmpty());
}

}  // namespace
