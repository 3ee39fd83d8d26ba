/*
 * Checks how the main window's model moves between days, months, years and the two calendar
 * styles, and what it then shows. The tests call the model's handlers on a started model, then
 * compare the grid, the panel, the boxes and CurDate, which holds the Gregorian date in both
 * styles. Expected values are mostly worked out by hand in tables. The last two tests compare the
 * cells' words with those of a copy or a newly started model, because the words are made when
 * first read.
 */
#include <array>

#include "astro/sun.h"
#include "astro/sun_texts.h"
#include "model_fixture.h"

namespace {

using Nav = StartedModel;

TEST_F(Nav, StartShowsTodayRaisedInItsMonth)
{
    // Monday counts as 1, so Tuesday 1 January gives 2, the 1st lies in cell 1 and a day's cell
    // number equals the day.
    EXPECT_EQ(model->FirstWeekday, 2);
    EXPECT_EQ(model->SelCell, 15);
    EXPECT_TRUE(model->lblDay[15].border);
    EXPECT_EQ(model->lblDay[15].g.top, 660 + 270 * 1 - 30);
    EXPECT_EQ(model->lblDay[15].g.left, 720 + 270 * 2 + 30);
    EXPECT_EQ(model->lblDay[1].caption, "1");
    EXPECT_EQ(model->lblDay[31].caption, "31");
    EXPECT_TRUE(model->lblDay[0].caption.isEmpty());
    const Panel p = ShownPanel();
    EXPECT_EQ(p.day, "15");
    EXPECT_EQ(p.month, QStringLiteral("Январь"));
    EXPECT_EQ(p.weekday, QStringLiteral("Вторник"));
    EXPECT_EQ(p.year, "2002");
    EXPECT_EQ(model->lblShowDay.foreColor, SystemButtonText);
    EXPECT_FALSE(model->CenturyFlag);
    // Sundays are red: 6, 13, 20, 27 January 2002 are in the Sunday row.
    for (int d : {6, 13, 20, 27}) EXPECT_EQ(model->lblDay[CellOf(d)].foreColor, RedText) << d;
    EXPECT_EQ(model->lblDay[CellOf(7)].foreColor, SystemButtonText);
    EXPECT_FALSE(model->lblSunRise.caption.isEmpty());
    EXPECT_FALSE(model->lblPaskhaPrav.caption.isEmpty());

    Show(2002, 2);
    // February has no selected cell, so the index takes 37, one past the last cell, and no border
    // stays raised.
    EXPECT_EQ(model->SelCell, 37);
    for (const Label& c : model->lblDay) EXPECT_FALSE(c.border);
}

TEST_F(Nav, MonthLayouts)
{
    // first is the weekday of the 1st, Monday = 1, and len the month's length in that style:
    // February 1900 has 28 days in the Gregorian and 29 in the Julian.
    struct Case { bool julian; int y, m, first, len; } cases[] = {
        {false, 2002, 1, 2, 31}, {true, 2002, 1, 1, 31}, {false, 2002, 12, 7, 31},
        {false, 1900, 2, 4, 28}, {true, 1900, 2, 2, 29}, {false, 2000, 2, 2, 29}, {true, 2000, 2, 1, 29},
        {false, 1, 1, 1, 31}, {true, 1, 1, 6, 31}, {true, 3000, 12, 1, 31},
    };
    for (const auto& c : cases) {
        if (c.julian) Julian(); else Gregorian();
        Show(c.y, c.m);
        EXPECT_EQ(model->FirstWeekday, c.first) << c.y << "-" << c.m << (c.julian ? " J" : " G");
        EXPECT_EQ(model->MonthLen[c.m], c.len) << c.y << "-" << c.m;
        // The 1st lies in cell first - 1, so the last day is in first + len - 2. December 2002
        // gives 7 + 31 - 2 = 36, the last cell, which is why the check of the next cell is
        // guarded.
        const int lastCell = c.first + c.len - 2;
        EXPECT_EQ(model->lblDay[lastCell].caption, QString::number(c.len));
        if (lastCell < 36) { EXPECT_TRUE(model->lblDay[lastCell + 1].caption.isEmpty()); }
        EXPECT_EQ(model->lblDay[c.first - 1].caption, "1");
    }
}

TEST_F(Nav, JulianFebruary1900AroundItsLeapDay)
{
    Julian();
    Show(1900, 2);
    // gd is the day in Gregorian March 1900: Julian 28 and 29 February are 12 and 13 March, and
    // Julian 1 March is the 14th.
    struct Case { int month, day; const char16_t* weekday; int gd; } cases[] = {
        {2, 28, u"Понедельник", 12}, {2, 29, u"Вторник", 13}, {3, 1, u"Среда", 14},
    };
    for (const auto& c : cases) {
        if (model->cboMonth.listIndex != c.month - 1) model->cboMonth.select(c.month - 1);
        Click(c.day);
        EXPECT_EQ(model->CurDate, MakeDate(1900, 3, c.gd));
        EXPECT_EQ(model->lblShowDay.caption, QString::number(c.day));
        EXPECT_EQ(model->lblShowWeekDay.caption, QString::fromUtf16(c.weekday));
        EXPECT_EQ(model->cboMonth.listIndex, c.month - 1);
        ASSERT_NE(model->SelCell, 37);
        EXPECT_EQ(model->lblDay[model->SelCell].caption, QString::number(c.day));
        EXPECT_TRUE(model->lblDay[model->SelCell].border);
        int raised = 0;
        for (const Label& l : model->lblDay) raised += l.border;
        EXPECT_EQ(raised, 1);
    }
}

TEST_F(Nav, TypedYears)
{
    // Results stay within 1..3000, text without a number gives 1, and blanks are skipped. Halves
    // come out as if the list index, year - 1, were rounded to even: 2.5 has index 1.5, rounded to
    // 2, year 3; 3.5 has index 2.5, also rounded to 2, year 3.
    struct Case { const char* typed; int year; } cases[] = {
        {"2500", 2500}, {"5000", 3000}, {"-5000", 3000}, {"abc", 1}, {"0", 1}, {"-5", 1},
        {"  1999", 1999}, {"12abc", 12}, {"2.5", 3}, {"3.5", 3}, {"4.5", 5}, {"1.5", 1}, {"3000.4", 3000}, {"1 9 9 9", 1999},
    };
    for (const auto& c : cases) {
        model->cboYear.type(QString::fromUtf8(c.typed));
        model->cboYear_LostFocus();
        EXPECT_EQ(model->cboYear.listIndex, c.year - 1) << c.typed;
        EXPECT_EQ(model->CurYear, c.year) << c.typed;
        EXPECT_EQ(model->cboYear.text, QString::number(c.year)) << c.typed;
    }
}

TEST_F(Nav, ClickingTheMarkedOrAnEmptyCellChangesNothing)
{
    const DateValue before = model->CurDate;
    // Cell 15 is already selected and cell 0 lies before the 1st. A second raising would put the
    // top at 870 instead of 900.
    model->lblDay_Click(15);
    model->lblDay_Click(0);
    EXPECT_EQ(model->CurDate, before);
    EXPECT_EQ(model->SelCell, 15);
    EXPECT_EQ(model->lblDay[15].g.top, 660 + 270 - 30);
}

TEST_F(Nav, TypedYearIsAcceptedByADayClick)
{
    // The year is laid out first; the click then picks the day whose number was clicked.
    model->cboYear.type("1900");
    // The 15th is in cell 15 of January 2002, but January 1900 starts on Monday and has the 16th
    // there. The number has to be read before the new layout and looked up again after it.
    model->lblDay_Click(CellOf(15));
    EXPECT_EQ(ShownPanel().year, "1900");
    EXPECT_EQ(ShownPanel().day, "15");
    EXPECT_EQ(model->CurDate, MakeDate(1900, 1, 15));
    EXPECT_EQ(model->lblDay[model->SelCell].caption, "15");

    // A day the new month lacks: the typed year is still accepted, nothing gets selected.
    Show(2024, 2);
    Click(29);
    model->cboYear.type("2023");
    // 2023 has no 29 February, so the date keeps its old value while the grid has no selected
    // cell.
    model->lblDay_Click(CellOf(29));
    EXPECT_EQ(model->cboYear.listIndex, 2022);
    EXPECT_EQ(model->CurDate, MakeDate(2024, 2, 29));
    EXPECT_EQ(model->SelCell, 37);

    // An empty cell stays a click on nothing, whatever the new grid shows there.
    Show(2002, 1);
    Click(15);
    model->cboYear.type("2001");  // January 2001 starts on Monday: cell 0 gets the 1st
    model->lblDay_Click(0);
    EXPECT_EQ(model->lblDay[0].caption, "1");
    EXPECT_EQ(model->CurDate, MakeDate(2002, 1, 15));
}

TEST_F(Nav, StyleSwitchStaysInTheYears1To3000)
{
    // Julian days whose Gregorian day lies before the year 1 or after 3000.
    struct Case { int y, d; int gy, gd; } cases[] = {
        {1, 1, 1, 1}, {1, 2, 1, 1}, {1, 3, 1, 1},
        {3000, 10, 3000, 31}, {3000, 11, 3000, 31}, {3000, 19, 3000, 31}, {3000, 31, 3000, 31},
    };
    // In December 3000 the styles are 21 days apart, so Julian 10 December is exactly 31 December
    // and the 11th is already past the end. In year 1 Julian 3 January is Gregorian 1 January, and
    // the two days before it are held there.
    for (const auto& c : cases) {
        const std::string where = std::to_string(c.y) + "-" + std::to_string(c.d);
        Julian();
        Show(c.y, c.y == 1 ? 1 : 12);
        Click(c.d);
        Gregorian();
        // Read now, because the Show and Click below overwrite these captions with the reference.
        const Panel p = ShownPanel();
        const QString vost = model->lblVost[0].caption + model->lblVost[1].caption;
        const QString pascha = model->lblPaskhaPrav.caption + model->lblPaskhaCat.caption;
        // Exactly what choosing that Gregorian day shows.
        Show(c.gy, c.gy == 1 ? 1 : 12);
        Click(c.gd);
        EXPECT_EQ(model->cboYear.text, QString::number(c.gy)) << where;
        EXPECT_EQ(p.day, QString::number(c.gd)) << where;
        EXPECT_EQ(p.year, QString::number(c.gy)) << where;
        EXPECT_EQ(p.month, ShownPanel().month) << where;
        EXPECT_EQ(p.weekday, ShownPanel().weekday) << where;
        EXPECT_EQ(vost, model->lblVost[0].caption + model->lblVost[1].caption) << where;
        EXPECT_EQ(pascha, model->lblPaskhaPrav.caption + model->lblPaskhaCat.caption) << where;
        ASSERT_NE(model->SelCell, 37) << where;
        EXPECT_EQ(model->lblDay[model->SelCell].caption, QString::number(c.gd)) << where;
        EXPECT_EQ(model->SelCell % 7, (model->FirstWeekday + c.gd - 2) % 7) << where;
    }
}

TEST_F(Nav, StyleSwitches)
{
    Start(2002, 1, 14);
    // 14 January is 1 January in the old style. The switch changes how the day is written and the
    // colour of shaDurMonth, while CurDate remains the same.
    Julian();
    EXPECT_EQ(model->lblStyle.caption, QStringLiteral("Старый стиль"));
    EXPECT_EQ(model->shaDurMonth.fillColor, 0x00B4CFFEu);
    EXPECT_EQ(ShownPanel().day, "1");
    EXPECT_EQ(ShownPanel().month, QStringLiteral("Январь"));
    EXPECT_EQ(model->CurDate, MakeDate(2002, 1, 14));
    Gregorian();
    EXPECT_EQ(ShownPanel().day, "14");
    EXPECT_EQ(model->shaDurMonth.fillColor, 0x00C0E0FFu);

    Start(2002, 1, 10);
    Julian();
    // 13 days back from 10 January crosses the year, to 28 December 2001, so both boxes have to
    // move as well.
    EXPECT_EQ(model->cboYear.text, "2001");
    EXPECT_EQ(model->cboMonth.listIndex, 11);
    EXPECT_EQ(ShownPanel().day, "28");
    model->lblStyle_Click();
    EXPECT_TRUE(model->GrigStyle);
    model->lblStyle_Click();
    EXPECT_FALSE(model->GrigStyle);

    // "Today" in the Julian style.
    Show(1995, 5);
    model->cmdToday_Click();
    EXPECT_EQ(model->cboYear.text, "2001");
    EXPECT_EQ(model->cboMonth.text, QStringLiteral("Декабрь"));
    EXPECT_EQ(ShownPanel().day, "28");
    EXPECT_EQ(model->lblDay[model->SelCell].caption, "28");
}

TEST_F(Nav, RedDaysOfTheGregorianDateInTheJulianStyle)
{
    // Record 61 is 1 March, record 7 is 7 January.
    ASSERT_TRUE(WritePrazConstRec(61, {61, true, QString()}));
    // Records are numbered by the day of a leap year, 31 + 29 + 1 = 61 for 1 March, and looked up
    // by the Gregorian date even when the Julian style is shown.
    ASSERT_TRUE(WritePrazConstRec(7, {7, true, QString()}));
    Julian();
    Show(2002, 2);
    // Julian 16 February 2002 is 1 March; 17 February (2 March) is not marked.
    EXPECT_EQ(model->lblDay[CellOf(16)].foreColor, RedText);
    EXPECT_NE(model->lblDay[CellOf(15)].foreColor, RedText);
    // The 17th could be red just for being a Sunday; row 6 holds the Sundays, so colour and row
    // have to agree.
    EXPECT_EQ(CellOf(17) % 7 == 6, model->lblDay[CellOf(17)].foreColor == RedText);
    Show(2001, 12);
    EXPECT_EQ(model->lblDay[CellOf(25)].foreColor, RedText);  // Julian 25 December = 7 January
    Click(25);
    EXPECT_EQ(model->lblShowDay.foreColor, RedText);
}

TEST_F(Nav, JulianDecemberOfACommonCenturyYear)
{
    Julian();
    for (int year : {1900, 2100}) {
        Show(year, 12);
        // These Julian days already belong to the next Gregorian January: 19 December 1900 is 1
        // January 1901, and in 2100 it is 2 January 2101. The boxes must still say December of the
        // old year.
        for (int day : {19, 25, 31}) {
            Click(day);
            EXPECT_EQ(ShownPanel().day, QString::number(day)) << year << "-12-" << day;
            EXPECT_EQ(model->cboMonth.listIndex, 11);
            EXPECT_EQ(model->cboYear.text, QString::number(year));
            ASSERT_NE(model->SelCell, 37) << year << "-12-" << day;
            EXPECT_EQ(model->lblDay[model->SelCell].caption, QString::number(day));
        }
    }
}

TEST_F(Nav, SunLinesOfTheTrueDayUnderTheFourYearDevice)
{
    Show(1900, 6);
    Click(15);
    ASSERT_TRUE(model->CenturyFlag);
    // 1 January is at index 10 of SunTab, and 15 June is 165 days later in 1900, a common year, so
    // e = 175.
    const int e = DaysBetween(MakeDate(1900, 1, 1), MakeDate(1900, 6, 15)) + 10;
    EXPECT_EQ(model->lblSunRise.caption, SunLinesOf(model->SunTab[e]).rise);
    EXPECT_EQ(model->lblSunSet.caption, SunLinesOf(model->SunTab[e]).set);
    EXPECT_NE(model->SunTab[e].set, model->SunTab[e + 1].set);
}

TEST_F(Nav, MoonAgeAndQuarter)
{
    // Days of the new and full moons, then the day and its expected age. The age counts from the
    // latest new moon as 1: the 20th after one on the 13th gives 20 - 13 + 1 = 8. A full moon day
    // is 15, and 32 lies past the month's end.
    struct Case { float nm0, nm1, fm0, fm1; int day, age; const char16_t* caption; } cases[] = {
        {13, 32, 28, 32, 20, 8, u"\u0406 четверть"},
        {13, 32, 28, 32, 28, 15, u"Полнолуние"},
        {13, 32, 28, 32, 13, 1, u"Новолуние"},
        {2, 31, 16, 32, 31, 1, u"Новолуние"},
        {20, 32, 5, 32, 5, 15, u"Полнолуние"},
        // Past the second new moon the rule runs out; the age counts from that new moon.
        {1, 30, 15, 32, 31, 2, u"\u0406 четверть"},
    };
    for (const auto& c : cases) {
        model->NewMoon = {c.nm0, c.nm1};
        model->FullMoon = {c.fm0, c.fm1};
        model->CurDate = MakeDate(2002, 1, c.day);
        model->ShowMoonPhase();
        EXPECT_EQ(model->imgMoon[0].picture, c.age) << c.day;
        EXPECT_EQ(model->lblMoon.caption, QString::fromUtf16(c.caption)) << c.day;
    }
    model->NewMoon = {13.7f, 32};
    model->FullMoon = {28.2f, 32};
    model->ShowMoonPhase();
    // ShowMoonPhase cuts the fraction in the stored values themselves: 13.7 becomes 13, where
    // rounding would give 14.
    EXPECT_EQ(model->NewMoon[0], 13.0f);
    EXPECT_EQ(model->FullMoon[0], 28.0f);
}

TEST_F(Nav, EasternTextsFollowTheYearBox)
{
    Show(2002, 3);
    const QString y2002 = model->lblVost[0].caption;
    EXPECT_FALSE(y2002.isEmpty());
    Show(2003, 3);
    // No day was clicked, so the date is still in 2002 and the text must come from the year in the
    // box.
    EXPECT_NE(model->lblVost[0].caption, y2002);
    EXPECT_TRUE(model->lblVost[1].caption.contains(QStringLiteral("Год начинается")));
}

// The day cells' words as a hover and a screen reader get them: made when first read.
struct CellWords {
    std::array<QString, 37> tip, name, description;
};
CellWords WordsOf(FrmMainModel& f)
{
    // Has to come before the labels are read, since a layout alone does not fill in the words.
    f.MakeCellWords();
    CellWords w;
    for (int i = 0; i < 37; ++i) {
        w.tip[i] = f.lblDay[i].toolTip;
        w.name[i] = f.lblDay[i].access.name;
        w.description[i] = f.lblDay[i].access.description;
    }
    return w;
}
void ExpectSameWords(const CellWords& got, const CellWords& want, const char* where)
{
    for (int i = 0; i < 37; ++i) {
        EXPECT_EQ(got.tip[i].toStdString(), want.tip[i].toStdString()) << where << " cell " << i;
        EXPECT_EQ(got.name[i].toStdString(), want.name[i].toStdString()) << where << " cell " << i;
        EXPECT_EQ(got.description[i].toStdString(), want.description[i].toStdString()) << where << " cell " << i;
    }
}

// Whatever was shown or read before, and however late they are read, the words are those of
// the month on show, as a model just started on it says them.
TEST_F(Nav, CellWordsAreThoseOfTheMonthOnShow)
{
    // Reads January's words first, so that leftovers from it would turn up in February.
    WordsOf(*model);
    Show(2002, 2);
    // The tool tips alone first, as the companion reads them; then the rest.
    model->MakeCellTips();
    EXPECT_TRUE(model->lblDay[4].access.description.isEmpty());
    const CellWords february = WordsOf(*model);
    // From another build of the program: 1 February 2002, a Friday and a fast day.
    EXPECT_EQ(february.tip[4], QStringLiteral(u"Солнце: восход -  7:57; заход -  16:51; постный день"));
    EXPECT_EQ(february.description[4], QStringLiteral(u"1 февраля 2002 года, пятница, постный день"));
    EXPECT_EQ(february.name[4], "1");
    EXPECT_EQ(february.tip[5], QStringLiteral(u"Солнце: восход -  7:55; заход -  16:53"));
    EXPECT_TRUE(february.tip[3].isEmpty() && february.description[3].isEmpty());

    // Laid out twice without a reading; a copy makes its own; another style, another place.
    Show(2002, 3);
    Show(2002, 4);
    // The copy is taken with April laid out but unread. The original then changes style, and the
    // copy must still give April in the Gregorian style.
    FrmMainModel copy(*model);
    Julian();
    const CellWords julian = WordsOf(*model);
    const CellWords april = WordsOf(copy);
    EXPECT_NE(april.description[1], julian.description[1]);
    LocRecord north = model->LocRec;
    north.Shyr_Gr = 69;
    model->LocRec = north;
    model->MonthSet();
    const CellWords place = WordsOf(*model);
    EXPECT_NE(place.tip[1], julian.tip[1]);

    // Second pass: a newly started model goes through the same states and is read at once, as the
    // reference. The changed place is again compared in the Julian style.
    model->Form_Unload();
    Start(2002, 1, 15);
    Show(2002, 2);
    ExpectSameWords(february, WordsOf(*model), "February");
    Show(2002, 4);
    ExpectSameWords(april, WordsOf(*model), "April");
    Julian();
    ExpectSameWords(julian, WordsOf(*model), "old style");
    model->LocRec = north;
    model->MonthSet();
    ExpectSameWords(place, WordsOf(*model), "another place");
}

// A holiday stored after the month was laid out leaves the words as they were made with it;
// the month laid out again says the holidays as the files hold them now.
TEST_F(Nav, CellWordsSayTheHolidaysTheMonthWasLaidOutWith)
{
    // This copy is read before the holidays are stored and keeps the words that belong to the
    // first layout.
    FrmMainModel atOnce(*model);
    const CellWords laidOut = WordsOf(atOnce);
    // Today, 15 January 2002, gets a text; 10 January a red mark; the fourth Tuesday (22nd)
    // a movable holiday: all stored before the words are read.
    model->menuHollday_Click();
    model->txtPrazdnik_Change(QStringLiteral(u"Годовщина"));
    // Leaving the 15th stores its pending text. The button 2 press below then marks the 10th red
    // while the 22nd remains selected.
    Click(22);
    model->lblDay_MouseDown(CellOf(10), 2);
    ASSERT_EQ(model->lblDay[CellOf(10)].foreColor, RedText);
    model->chkPrazVar.set(true);
    model->txtPrazdnik_Change(QStringLiteral(u"Сбор"));
    model->chkPrazVar.set(false);
    // Proves that the files really have changed; otherwise equal words below would mean nothing.
    ASSERT_EQ(ReadPrazConst(15).Text, QStringLiteral(u"Годовщина"));
    ASSERT_EQ(MovableHolidayOf(ReadPrazVar(1), MakeDate(2002, 1, 22), 31), QStringLiteral(u"Сбор"));
    ASSERT_TRUE(host->requests.empty());
    ExpectSameWords(WordsOf(*model), laidOut, "stored after the layout");

    // Going to February and back forces a new layout of January, which reads the files again.
    Show(2002, 2);
    Show(2002, 1);
    const CellWords now = WordsOf(*model);
    EXPECT_EQ(now.description[CellOf(15)], QStringLiteral(u"15 января 2002 года, вторник, праздник"));
    EXPECT_EQ(now.description[CellOf(10)], QStringLiteral(u"10 января 2002 года, четверг, красный день"));
    EXPECT_EQ(now.description[CellOf(22)], QStringLiteral(u"22 января 2002 года, вторник, праздник"));
    EXPECT_EQ(now.description[CellOf(18)], QStringLiteral(u"18 января 2002 года, пятница, постный день"));
    EXPECT_EQ(now.description[CellOf(16)], QStringLiteral(u"16 января 2002 года, среда"));
    model->Form_Unload();
    // The folder is the same, so the restarted model finds the stored holidays.
    Start(2002, 1, 15);
    ExpectSameWords(now, WordsOf(*model), "a fresh start");
}

}  // namespace
