// Moving the selected day from the keyboard: the steps of the boxes and of a click on a day.
#include "model_fixture.h"

namespace {

using Keys = StartedModel;

enum Move { Day, Month };

// Walks a table of moves through MoveSelectedDay and MoveSelectedMonth and checks the panel, both
// boxes and the whole grid. A month move keeps the day number and falls back to the last day when
// the month is shorter: 31 January 2002 plus one month is 28 February.
TEST_F(Keys, MovesTheSelectedDay)
{
    // Style, starting day, kind and size of the step, then the expected day, written in that same
    // style.
    struct Case { bool julian; int y, m, d; Move move; int by; int ey, em, ed; } cases[] = {
        {false, 2002, 1, 15, Day, 1, 2002, 1, 16},
        {false, 2002, 1, 15, Day, -7, 2002, 1, 8},
        {false, 2002, 1, 31, Day, 1, 2002, 2, 1},       // into the next month
        {false, 2002, 1, 3, Day, -7, 2001, 12, 27},     // and into the previous year
        {false, 2002, 12, 28, Day, 7, 2003, 1, 4},
        {false, 1900, 2, 28, Day, 1, 1900, 3, 1},       // no 29 February in 1900
        {true, 1900, 3, 1, Day, -1, 1900, 2, 29},       // the Julian 1900 has it
        {true, 1900, 2, 22, Day, 7, 1900, 2, 29},
        {false, 2002, 1, 31, Month, 1, 2002, 2, 28},    // to the month's last day
        {false, 2024, 2, 29, Month, 12, 2025, 2, 28},
        {false, 2024, 2, 29, Month, -12, 2023, 2, 28},
        {false, 2001, 12, 31, Month, 1, 2002, 1, 31},
        {false, 2002, 3, 30, Month, -1, 2002, 2, 28},
        {true, 1900, 2, 29, Month, 12, 1901, 2, 28},
        {false, 1896, 2, 29, Month, 48, 1900, 2, 28},
        // Nothing moves past the ends of the years 1..3000.
        {false, 1, 1, 1, Day, -1, 1, 1, 1},
        {false, 1, 1, 5, Day, -7, 1, 1, 1},
        {false, 1, 6, 15, Month, -12, 1, 1, 1},
        {false, 3000, 12, 31, Day, 1, 3000, 12, 31},
        {true, 3000, 12, 31, Day, 7, 3000, 12, 31},
        {false, 3000, 7, 15, Month, 12, 3000, 12, 31},
    };
    for (const auto& c : cases) {
        const std::string where = (c.julian ? "J " : "G ") + std::to_string(c.y) + "-" + std::to_string(c.m) + "-" +
                                  std::to_string(c.d) + (c.move == Day ? " day " : " month ") + std::to_string(c.by);
        // The cases share one model, so style, month and day are set afresh. The style comes first
        // because switching it can change the month on show.
        if (c.julian) Julian(); else Gregorian();
        Show(c.y, c.m);
        Click(c.d);
        if (c.move == Day) model->MoveSelectedDay(c.by);
        else model->MoveSelectedMonth(c.by);
        const Panel p = ShownPanel();
        EXPECT_EQ(p.day, QString::number(c.ed)) << where;
        EXPECT_EQ(p.month, model->cboMonth.items[c.em - 1]) << where;
        EXPECT_EQ(p.year, QString::number(c.ey)) << where;
        EXPECT_EQ(model->cboYear.listIndex, c.ey - 1) << where;
        EXPECT_EQ(model->cboMonth.listIndex, c.em - 1) << where;
        // 37 stands for no selected cell; lblDay ends at 36, so this must stop the test before the
        // index is used.
        ASSERT_NE(model->SelCell, 37) << where;
        EXPECT_EQ(model->lblDay[model->SelCell].caption, QString::number(c.ed)) << where;
        // Only the selected cell is raised; every other one is back in its place.
        for (int i = 0; i < 37; ++i) {
            // Positions are in twips. With 16 January 2002 selected, cell 16 has row 2 and column
            // 2: top 660 + 540 - 30 = 1170, left 720 + 540 + 30 = 1290.
            const int up = i == model->SelCell ? 30 : 0;
            EXPECT_EQ(model->lblDay[i].border, up != 0) << where << " cell " << i;
            EXPECT_EQ(model->lblDay[i].g.top, 660 + 270 * (i % 7) - up) << where << " cell " << i;
            EXPECT_EQ(model->lblDay[i].g.left, 720 + 270 * (i / 7) + up) << where << " cell " << i;
        }
    }
}

TEST_F(Keys, FirstMoveInAMonthWithoutTheSelectedDaySelectsDay1)
{
    for (bool byMonth : {false, true}) {
        Show(2002, byMonth ? 6 : 5);
        // The selected day is in another month, so no cell is raised and the size of the step is
        // ignored: -7 days gives 1 May, not a day in April.
        ASSERT_EQ(model->SelCell, 37);
        if (byMonth) model->MoveSelectedMonth(1);
        else model->MoveSelectedDay(-7);
        EXPECT_EQ(model->CurDate, MakeDate(2002, byMonth ? 6 : 5, 1));
        EXPECT_EQ(model->lblDay[model->SelCell].caption, "1");
        Click(15);
    }
    // A typed year is accepted first, as by a click.
    model->cboYear.type("1999");
    // The loop left 15 June 2002 selected. June 1999 is laid out first and lacks that day, so the
    // move ends on 1 June 1999.
    model->MoveSelectedDay(1);
    EXPECT_EQ(model->CurDate, MakeDate(1999, 6, 1));
}

TEST_F(Keys, APendingHolidayEditIsStoredByAMoveAsByAClick)
{
    struct Case { const char* name; Move move; int by; int m, d; } cases[] = {
        {"a day on", Day, 1, 1, 16},
        {"into December", Day, -15, 12, 31},
        {"a month on", Month, 1, 2, 15},
        {"a year back", Month, -12, 1, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the model by hand; the pair keeps the fixture's own SetUp before and TearDown
        // after the test in balance.
        TearDown();
        SetUp();  // 15 January 2002
        model->lblPrazDay_Click();
        model->chkPrazConst.set(true);
        model->txtPrazdnik_Change(QStringLiteral("Набрано"));
        if (c.move == Day) model->MoveSelectedDay(c.by);
        else model->MoveSelectedMonth(c.by);
        // The move has to write the pending text to the day it leaves. Records are numbered by the
        // day of a leap year, so 15 January is record 15.
        EXPECT_EQ(ReadPrazConst(DayOfLeapYear(MakeDate(2002, 1, 15))).Text, QStringLiteral("Набрано"));
        EXPECT_EQ(ShownPanel().day, QString::number(c.d));
        EXPECT_EQ(model->cboMonth.listIndex, c.m - 1);
    }
}

}  // namespace
