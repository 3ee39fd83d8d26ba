#include "church/church_texts.h"
#include "church_week_table.h"
#include "holidays/holiday_records.h"
#include "window/model_fixture.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class OrthodoxPage : public StartedModel {
protected:
    void Day(int y, int m, int d)
    {
        Show(y, m);
        Click(d);
    }
    int TextHeight() const
    {
        return model->lblPravWeek.g.height + model->lblPravCal.g.height + model->lblPravSv.g.height
               + model->lblPravFood.g.height;
    }
};

TEST_F(OrthodoxPage, ChristmasInTheNewStyle)
{
    Start(2027, 1, 7);
    EXPECT_EQ(model->lblPravCal.caption.section(u'\r', 0, 0),
              QStringLiteral(u"РОЖДЕСТВО ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА"));
    EXPECT_EQ(model->lblPravSv.caption, QStringLiteral(u"Рождественские Святки\r"));
    // The Orthodox page is in front after start-up, its tab raised.
    EXPECT_EQ(model->PanelTab, 1);
    EXPECT_TRUE(model->fraPrav.visible);
    EXPECT_FALSE(model->txtPrazdnik.visible);
    EXPECT_FALSE(model->chkPrazConst.enabled);
    EXPECT_FALSE(model->chkPrazVar.enabled);
    EXPECT_EQ(model->fraPravMain.backColor, model->lblPrav.backColor);
    EXPECT_EQ(model->lblPrav.g.top, 2790);
    EXPECT_EQ(model->lblPrav.g.height, 2115);
    EXPECT_EQ(model->lblPrazDay.g.top, 2820);
    EXPECT_EQ(model->lblPrazDay.g.height, 2085);
    EXPECT_EQ(model->chkPrazConst.g.top, 2850);
}

TEST_F(OrthodoxPage, OrthodoxTabAgainChangesNothing)
{
    const FrmMainForm before = *model;
    model->menuPrav_Click();
    model->lblPrav_Click();
    for (auto [a, b] : {std::pair{&before.lblPrav.g, &model->lblPrav.g}, {&before.lblPrazDay.g, &model->lblPrazDay.g},
                        {&before.chkPrazConst.g, &model->chkPrazConst.g}, {&before.chkPrazVar.g, &model->chkPrazVar.g}})
        EXPECT_TRUE(a->top == b->top && a->height == b->height);
    EXPECT_EQ(model->fraPravMain.backColor, before.fraPravMain.backColor);
}

TEST_F(OrthodoxPage, TabClickBringsTheOrthodoxPageForward)
{
    // The holiday page in front, its fixed-holiday mode on.
    model->PanelTab = 0;
    model->fraPrav.visible = false;
    model->txtPrazdnik.visible = true;
    model->fraPravMain.backColor = model->lblPrazDay.backColor;
    for (Geometry* g : {&model->lblPrazDay.g, &model->chkPrazConst.g, &model->chkPrazVar.g}) {
        g->top -= 30;
        g->height += 30;
    }
    model->lblPrav.g.top += 30;
    model->lblPrav.g.height -= 30;
    model->chkPrazConst.enabled = model->chkPrazVar.enabled = true;
    model->chkPrazConst.value = true;
    model->menuPrav_Click();
    EXPECT_EQ(model->PanelTab, 1);
    EXPECT_FALSE(model->chkPrazConst.value);
    EXPECT_FALSE(model->chkPrazConst.enabled);
    EXPECT_FALSE(model->chkPrazVar.enabled);
    EXPECT_TRUE(model->fraPrav.visible);
    EXPECT_FALSE(model->txtPrazdnik.visible);
    EXPECT_EQ(model->fraPravMain.backColor, model->lblPrav.backColor);
    EXPECT_EQ(model->lblPrav.g.top, 2790);
    EXPECT_EQ(model->lblPrav.g.height, 2115);
    EXPECT_EQ(model->lblPrazDay.g.top, 2820);
    EXPECT_EQ(model->lblPrazDay.g.height, 2085);
    EXPECT_EQ(model->chkPrazVar.g.top, 2850);
}

// Start-up puts the holiday page in front only on a day without a feast that has a holiday.
TEST_F(OrthodoxPage, StartUpTab)
{
    for (auto [y, m, d] : {std::tuple{2002, 7, 23}, {2002, 1, 14}}) {  // Julian 10 July; 1 January
        PrazConstRec rec = EmptyConstRec(DayOfLeapYear(MakeDate(y, m, d)));
        rec.Text = QStringLiteral(u"День рождения");
        ASSERT_TRUE(WritePrazConstRec(DayOfLeapYear(MakeDate(y, m, d)), rec));
    }
    model->Form_Unload();
    Start(2002, 7, 23);
    EXPECT_EQ(model->PanelTab, 0);
    EXPECT_TRUE(model->txtPrazdnik.visible);
    EXPECT_FALSE(model->fraPrav.visible);
    EXPECT_EQ(model->lblPrazDay.g.top, 2790);
    EXPECT_EQ(model->lblPrazDay.g.height, 2115);
    EXPECT_EQ(model->lblPrav.g.top, 2820);
    EXPECT_EQ(model->lblPrav.g.height, 2085);
    // Any number of switches leaves the layout as it was.
    for (int i = 0; i < 3; ++i) {
        model->menuPrav_Click();
        model->menuPraz_Click();
    }
    EXPECT_EQ(model->lblPrazDay.g.top, 2790);
    EXPECT_EQ(model->lblPrav.g.top, 2820);
    model->menuPrav_Click();
    EXPECT_EQ(model->lblPrav.g.top, 2790);
    EXPECT_EQ(model->lblPrav.g.height, 2115);
    EXPECT_EQ(model->lblPrazDay.g.top, 2820);
    EXPECT_EQ(model->lblPrazDay.g.height, 2085);

    model->Form_Unload();
    Start(2002, 1, 14);  // a feast and a holiday: the Orthodox page
    EXPECT_EQ(model->PanelTab, 1);
    EXPECT_TRUE(model->fraPrav.visible);
    EXPECT_EQ(model->lblPrav.g.top, 2790);
}

// F7 with the fixed-holiday mode on stores the typed text first.
TEST_F(OrthodoxPage, OrthodoxTabStoresAPendingHolidayEdit)
{
    model->menuPraz_Click();
    model->chkPrazConst.set(true);
    ASSERT_TRUE(model->chkPrazConst.value);
    model->txtPrazdnik_Change(QStringLiteral(u"Именины"));
    model->menuPrav_Click();
    EXPECT_FALSE(model->chkPrazConst.value);
    EXPECT_FALSE(model->chkPrazConst.enabled);
    EXPECT_FALSE(model->chkPrazVar.enabled);
    EXPECT_EQ(ReadPrazConst(DayOfLeapYear(model->CurDate)).Text, QStringLiteral(u"Именины"));
}

// Without a screen the labels are sized by the line estimates.
TEST_F(OrthodoxPage, LabelSizingAndScrollBar)
{
    Day(2002, 1, 14);  // Julian 1 January
    EXPECT_EQ(model->lblPravCal.caption,
              QStringLiteral(u"ОБРЕЗАНИЕ ГОСПОДНЕ\rСвт. Василия Великого, архиеп. Кесарии Каппадокийской\r"
                             u"Мч. Василия Анкирского"));
    // Three lines, the second longer than the page: one more.
    EXPECT_EQ(model->lblPravCal.g.height, 4 * 225);
    EXPECT_EQ(model->lblPravCal.g.left, 40);
    EXPECT_EQ(model->lblPravCal.g.width, 3815);
    EXPECT_EQ(model->lblPravSv.g.height, 225);
    // The week line above, one line; the fasting line of Christmastide below the fast.
    EXPECT_EQ(model->lblPravWeek.g.height, 225);
    EXPECT_EQ(model->lblPravSv.g.top, 225 + 900);
    EXPECT_EQ(model->lblPravFood.caption, QStringLiteral(u"Святки — поста нет"));
    EXPECT_EQ(model->lblPravFood.g.top, 225 + 900 + 225);
    // 1575 twips against the 1141 of the page: two steps.
    EXPECT_TRUE(model->Vscroll1.visible);
    EXPECT_EQ(model->Vscroll1.max, 2);

    Day(2002, 1, 17);  // Julian 4 January: no feast, one fast line
    Day(2002, 7, 23);  // Julian 10 July: no feast, no fast
    EXPECT_TRUE(model->lblPravSv.caption.isEmpty());
    EXPECT_EQ(model->lblPravSv.g.height, 0);
    EXPECT_EQ(model->Vscroll1.visible, TextHeight() > 1141);

    Day(2002, 9, 26);  // Julian 13 September: two long feast lines and the saints
    EXPECT_TRUE(model->Vscroll1.visible);
    EXPECT_EQ(model->Vscroll1.max, (TextHeight() - 1141) / 225 + 1);
}

// The estimates over a whole year of captions, against the rule counted here from the captions
// split at their carriage returns: lines of every length fall on each side of the wide mark,
// and the returns at every place a line can put them.
TEST_F(OrthodoxPage, LabelEstimatesOfEveryDayOfAYear)
{
    const int width = model->fraPrav.g.width - 70;
    struct Lines {
        int lines = 0, wide = 0;
        qsizetype longest = 0;
    };
    auto count = [&](const QString& caption) {
        Lines c;
        const QStringList parts = caption.split(u'\r');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            c.longest = std::max(c.longest, parts[i].size());
            if ((i == 0 ? parts[i].size() - 1 : parts[i].size()) * 87 > width) ++c.wide;
        }
        c.lines = std::max(1, int(parts.size()) - (caption.endsWith(u'\r') ? 1 : 0));
        return c;
    };
    auto sv = [&](const QString& caption) {
        const Lines c = count(caption);
        return caption.isEmpty() ? 0 : c.lines * 225 + (c.longest * 87 > width ? 225 : 0);
    };
    for (int m = 1; m <= 12; ++m) {
        Show(2002, m);
        for (int d = 1; d <= model->MonthLen[m]; ++d) {
            Click(d);
            const Lines cal = count(model->lblPravCal.caption);
            ASSERT_EQ(model->lblPravCal.g.height, (cal.lines + cal.wide) * 225) << m << "-" << d;
            ASSERT_EQ(model->lblPravSv.g.height, sv(model->lblPravSv.caption)) << m << "-" << d;
            ASSERT_EQ(model->lblPravWeek.g.height, sv(model->lblPravWeek.caption)) << m << "-" << d;
            ASSERT_EQ(model->lblPravFood.g.height, sv(model->lblPravFood.caption)) << m << "-" << d;
        }
    }
}

TEST_F(OrthodoxPage, ScrollingMovesBothLabelsByLines)
{
    Day(2002, 9, 26);
    ASSERT_TRUE(model->Vscroll1.visible);
    model->Vscroll1_Change(0);
    const int week = model->lblPravWeek.g.height;
    EXPECT_GT(week, 0);
    EXPECT_EQ(model->lblPravWeek.g.top, 0);
    EXPECT_EQ(model->lblPravCal.g.top, week);
    EXPECT_EQ(model->lblPravSv.g.top, week + model->lblPravCal.g.height);
    EXPECT_EQ(model->lblPravFood.g.top, model->lblPravSv.g.top + model->lblPravSv.g.height);
    const int v = model->Vscroll1.max;
    model->Vscroll1_Change(v);
    EXPECT_EQ(model->lblPravWeek.g.top, -225 * v);
    EXPECT_EQ(model->lblPravCal.g.top, -225 * v + week);
    EXPECT_EQ(model->lblPravSv.g.top, -225 * v + week + model->lblPravCal.g.height);
    // The last line comes into the page.
    EXPECT_LE(TextHeight() - 225 * v, 1141);
    // A short day after a scrolled long one starts at the top again, with no scroll bar.
    Day(2002, 7, 23);
    EXPECT_FALSE(model->Vscroll1.visible);
    EXPECT_EQ(model->Vscroll1.value, 0);
    EXPECT_EQ(model->lblPravWeek.g.top, 0);
}

TEST_F(OrthodoxPage, SearchTextIsMarkedInBothLabels)
{
    model->txtSearch.text = QStringLiteral(u"ПОСТ");
    Day(2002, 3, 28);  // Julian 15 March
    EXPECT_EQ(model->lblPravSv.caption, QStringLiteral(u"Великий <пост>"));
    model->txtSearch.text = QStringLiteral(u"  ");
    Day(2002, 3, 29);
    EXPECT_EQ(model->lblPravSv.caption, QStringLiteral(u"Великий пост"));
    model->txtSearch.text = QStringLiteral(u"рождество");
    Day(2002, 1, 7);
    EXPECT_TRUE(model->lblPravCal.caption.startsWith(QStringLiteral(u"<РОЖДЕСТВО> ГОСПОДА")));
    // A letter-spaced eve found by the word typed as usual: the marks go around it as shown.
    model->txtSearch.text = QStringLiteral(u"навечерие");
    Day(2026, 1, 18);  // Julian 5 January
    EXPECT_TRUE(model->lblPravCal.caption.startsWith(QStringLiteral(u"<Н а в е ч е р и е>  Б о г о я в л е н и я\r")))
        << model->lblPravCal.caption.toStdString();
}

// In the Gregorian style of 1900 the day view reads the day four years on, and the movable
// entries are counted from the Pascha moved likewise.
TEST_F(OrthodoxPage, GregorianStyleOf1900)
{
    Day(1900, 4, 22);
    EXPECT_TRUE(model->lblPravCal.caption.startsWith(QStringLiteral(u"СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ ПАСХА\r")));
    Day(1900, 3, 28);
    EXPECT_EQ(model->lblPravSv.caption, QStringLiteral(u"Великий пост"));
    // A change of place redraws the same texts, though the date panel (and its four-year
    // device) is left alone: Julian 30 January 1900 is Pascha - 70.
    Day(1900, 2, 11);
    EXPECT_EQ(model->lblPravSv.caption, QStringLiteral(u"Неделя о мытаре и фарисее"));
    const QString cal = model->lblPravCal.caption;
    model->DaySet(true, false);
    EXPECT_EQ(model->lblPravSv.caption, QStringLiteral(u"Неделя о мытаре и фарисее"));
    EXPECT_EQ(model->lblPravCal.caption, cal);
}

// Both styles show the same church day.
TEST_F(OrthodoxPage, StylesShowTheSameChurchDay)
{
    for (auto [y, m, d] : {std::tuple{2002, 5, 5}, {1900, 3, 13}, {1900, 2, 24}, {2100, 3, 1}, {50, 4, 10}}) {
        Gregorian();
        Day(y, m, d);
        const QString cal = model->lblPravCal.caption, sv = model->lblPravSv.caption;
        Julian();
        EXPECT_EQ(model->lblPravCal.caption, cal) << y << '-' << m << '-' << d;
        EXPECT_EQ(model->lblPravSv.caption, sv) << y << '-' << m << '-' << d;
    }
}

// Every day of the two years after which the Julian lag grows, through the January that
// follows: the old style shows the church day of the new (Christmas on the 25th in both).
TEST_F(OrthodoxPage, StylesShowTheSameChurchDayAroundCenturyYears)
{
    for (int year : {1900, 2100}) {
        for (DateValue g = MakeDate(year, 1, 1); g <= MakeDate(year + 1, 1, 31); g = AddDays(g, 1)) {
            Gregorian();
            Day(YearOf(g), MonthOf(g), DayOf(g));
            const QString cal = model->lblPravCal.caption, sv = model->lblPravSv.caption;
            Julian();
            ASSERT_EQ(model->lblPravCal.caption, cal) << YearOf(g) << '-' << MonthOf(g) << '-' << DayOf(g);
            ASSERT_EQ(model->lblPravSv.caption, sv) << YearOf(g) << '-' << MonthOf(g) << '-' << DayOf(g);
        }
    }
    Gregorian();
    Day(1901, 1, 7);
    EXPECT_TRUE(model->lblPravCal.caption.startsWith(QStringLiteral(u"РОЖДЕСТВО ГОСПОДА")));
    Julian();
    EXPECT_EQ(ShownPanel().day, QStringLiteral("25"));
    EXPECT_TRUE(model->lblPravCal.caption.startsWith(QStringLiteral(u"РОЖДЕСТВО ГОСПОДА")));
}

// Switching the style redraws the Eastern texts for the style now shown.
TEST_F(OrthodoxPage, EasternPanelFollowsTheStyle)
{
    Start(2026, 5, 10);
    EXPECT_TRUE(model->lblVost[1].caption.contains(QStringLiteral(u"16 февраля")));
    model->menuJuly_Click();
    EXPECT_TRUE(model->lblVost[1].caption.contains(QStringLiteral(u"3 февраля"))) << model->lblVost[1].caption.toStdString();
    model->lblStyle_Click();
    EXPECT_TRUE(model->lblVost[1].caption.contains(QStringLiteral(u"16 февраля")));
}

}  // namespace

namespace {

// The week line above the feasts and the fasting line below the fast, the same day in both
// styles; a day without them shows neither, and the text above moves up in their place.
TEST_F(OrthodoxPage, WeekAndFastingLines)
{
    Day(2026, 12, 22);
    EXPECT_EQ(model->lblPravWeek.caption, QStringLiteral(u"Седмица 30-я по Пятидесятнице, глас 4"));
    EXPECT_EQ(model->lblPravFood.caption, QStringLiteral(u"Рождественский пост: пища с растительным маслом"));
    EXPECT_EQ(model->lblPravCal.g.top, model->lblPravWeek.g.height);
    Julian();
    Day(2026, 12, 9);
    EXPECT_EQ(model->lblPravWeek.caption, QStringLiteral(u"Седмица 30-я по Пятидесятнице, глас 4"));
    EXPECT_EQ(model->lblPravFood.caption, QStringLiteral(u"Рождественский пост: пища с растительным маслом"));

    Day(2026, 3, 30);  // Pascha, old style: no week line, no fasting line
    EXPECT_TRUE(model->lblPravWeek.caption.isEmpty());
    EXPECT_TRUE(model->lblPravFood.caption.isEmpty());
    EXPECT_EQ(model->lblPravWeek.g.height, 0);
    EXPECT_EQ(model->lblPravFood.g.height, 0);
    EXPECT_EQ(model->lblPravCal.g.top, 0);
}

TEST_F(OrthodoxPage, SearchTextIsMarkedInTheNewLines)
{
    model->txtSearch.text = QStringLiteral(u"глас");
    Day(2026, 10, 7);
    EXPECT_EQ(model->lblPravWeek.caption, QStringLiteral(u"Седмица 19-я по Пятидесятнице, <глас> 1"));
    model->txtSearch.text = QStringLiteral(u"без масла");
    Day(2026, 10, 14);
    EXPECT_EQ(model->lblPravFood.caption, QStringLiteral(u"Постный день — разрешается рыба"));
    Day(2026, 10, 16);
    EXPECT_EQ(model->lblPravFood.caption, QStringLiteral(u"Постный день — горячая пища <без масла>"));
}

// The hand-worked table through the page: the week line and the fasting line as labels of
// their own, and a grid cell of a fast Wednesday or Friday saying so to the eye and the ear.
TEST_F(OrthodoxPage, TheTableOfDaysOnThePage)
{
    for (const week_table::Row& r : week_table::kRows) {
        SCOPED_TRACE(::testing::Message() << r.y << '-' << r.m << '-' << r.d);
        Day(r.y, r.m, r.d);
        EXPECT_EQ(model->lblPravWeek.caption, QString::fromUtf16(r.week));
        EXPECT_EQ(model->lblPravFood.caption, QString::fromUtf16(r.fasting));
        model->MakeCellWords();
        const Label& cell = model->lblDay[model->SelCell];
        const int weekday = model->SelCell % 7 + 1;
        const bool marked = r.fastDay && (weekday == 3 || weekday == 5);
        EXPECT_EQ(cell.toolTip.endsWith(QStringLiteral(u"; постный день")), marked) << cell.toolTip.toStdString();
        EXPECT_EQ(cell.access.description.contains(QStringLiteral(u", постный день")), marked);
    }
}

}  // namespace
