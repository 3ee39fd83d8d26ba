#include <gtest/gtest.h>

#include <set>

#include "forms/print_pages.h"
#include "print_fixture.h"
#include "window/model_fixture.h"

namespace {

class PrintPages : public StartedModel {
protected:
    void SetUp() override
    {
        Start(2026, 12, 22);
        ASSERT_TRUE(HolidayFixture::Write());
    }
    static int CellOfDay(const MonthGrid& g, int day)
    {
        for (int i = 0; i < 37; ++i)
            if (g.cells[i].day == day) return i;
        return -1;
    }
};

TEST_F(PrintPages, DecemberGridMondayFirstWithRedDaysAndHolidays)
{
    const MonthPage p = MonthPageOf(*model, 2026, 12);
    const MonthGrid& g = p.grid;
    EXPECT_EQ(g.monthName, QStringLiteral("Декабрь"));
    EXPECT_EQ(g.year, 2026);
    EXPECT_EQ(g.monthLen, 31);
    EXPECT_EQ(p.shown, Style::Gregorian);
    EXPECT_EQ(p.style, QStringLiteral("Новый стиль (григорианский календарь)"));
    // 1 December 2026 is a Tuesday: second column of the first week; five weeks in all.
    EXPECT_EQ(g.cells[0].day, 0);
    for (int d = 1; d <= 31; ++d) EXPECT_EQ(CellOfDay(g, d), d) << d;
    EXPECT_EQ(g.Weeks(), 5);
    for (int i = 0; i < 37; ++i) {
        const PageDay& c = g.cells[i];
        if (!c.day) continue;
        const bool sunday = i % 7 == 6;
        EXPECT_EQ(c.red, sunday || c.day == 25) << c.day;
    }
    EXPECT_EQ(g.cells[CellOfDay(g, 25)].holiday, QString::fromUtf16(HolidayFixture::kDecember25));
    EXPECT_EQ(g.cells[CellOfDay(g, 10)].holiday, QString::fromUtf16(HolidayFixture::kSecondThursday));
    EXPECT_EQ(g.cells[CellOfDay(g, 17)].holiday, QString());
    // Feasts of the Julian days behind them: 20, 21 and 25 November, 9 December.
    const std::pair<int, const char16_t*> feasts[] = {
        {3, u"Предпразднство Введения во храм Пресвятой Богородицы"},
        {4, u"ВВЕДЕНИЕ ВО ХРАМ ПРЕСВЯТОЙ ВЛАДЫЧИЦЫ НАШЕЙ БОГОРОДИЦЫ И ПРИСНОДЕВЫ МАРИИ"},
        {8, u"Отдание праздника Введения во храм Пресвятой Богородицы"},
        {22, u"Зачатие прав. Анною Пресвятой Богородицы"},
        {10, u""},
    };
    for (auto [day, text] : feasts) EXPECT_EQ(g.cells[CellOfDay(g, day)].feast, QString::fromUtf16(text)) << day;

    EXPECT_EQ(p.newMoons, QStringList{QStringLiteral("9 декабря")});
    EXPECT_EQ(p.fullMoons, QStringList{QStringLiteral("24 декабря")});
    EXPECT_EQ(p.paschaOrthodox, QStringLiteral("Православная - 12 апреля"));
    EXPECT_EQ(p.paschaCatholic, QStringLiteral("Католическая  - 5 апреля"));
}

// The holiday file is kept by Gregorian date: in the old style the Julian days read the
// records of their Gregorian dates, the 29th of a Julian February 1900 too.
TEST_F(PrintPages, JulianFebruary1900ReadsTheGregorianRecords)
{
    Julian();
    const MonthPage p = MonthPageOf(*model, 1900, 2);
    const MonthGrid& g = p.grid;
    EXPECT_EQ(p.shown, Style::Julian);
    EXPECT_EQ(p.style, QStringLiteral("Старый стиль (юлианский календарь)"));
    EXPECT_EQ(g.monthLen, 29);
    // Julian 1 February 1900 is Gregorian 13 February, a Tuesday.
    for (int d = 1; d <= 29; ++d) EXPECT_EQ(CellOfDay(g, d), d) << d;
    EXPECT_TRUE(g.cells[CellOfDay(g, 2)].red);
    EXPECT_EQ(g.cells[CellOfDay(g, 2)].holiday, QString::fromUtf16(HolidayFixture::kFebruary14));
    EXPECT_FALSE(g.cells[CellOfDay(g, 29)].red);
    EXPECT_EQ(g.cells[CellOfDay(g, 29)].holiday, QString::fromUtf16(HolidayFixture::kMarch13));
    EXPECT_EQ(g.cells[CellOfDay(g, 28)].holiday, QString());
    // The movable feasts count from the Pascha of 1900 (9 April), across the Julian 29 February.
    const std::pair<int, const char16_t*> feasts[] = {
        {2, u"СРЕТЕНИЕ ГОСПОДА НАШЕГО ИИСУСА ХРИСТА"},
        {9, u"Отдание праздника Сретения Господня"},
        {7, u""},
        {12, u"Вселенская родительская суббота"},
        {20, u"Прощеное воскресенье"},
        {27, u"Торжество православия"},
        {29, u""},
    };
    for (auto [day, text] : feasts) EXPECT_EQ(g.cells[CellOfDay(g, day)].feast, QString::fromUtf16(text)) << day;
    EXPECT_TRUE(g.cells[CellOfDay(g, 6)].red);  // a Sunday
    EXPECT_EQ(p.paschaOrthodox, QStringLiteral("Православная - 9 апреля"));
    EXPECT_EQ(p.paschaCatholic, QStringLiteral("Католическая  - 2 апреля"));
}

TEST_F(PrintPages, TheWindowIsLeftAsItWas)
{
    model->chkPrazConst.set(true);  // a fixed holiday being edited
    model->txtPrazdnik_Change(QStringLiteral("Набирается"));
    const QByteArray fixed = ReadWholeFile("Constprz.dat"), movable = ReadWholeFile("Varprz.dat");
    const CalendarStorage before = *model;
    const QString holiday = model->txtPrazdnik.text, panel = model->lblShowDay.caption;
    const int month = model->cboMonth.listIndex, sel = model->SelCell;
    MonthPageOf(*model, 1900, 2);
    YearPageOf(*model, 2027);
    EXPECT_EQ(model->CurYear, before.CurYear);
    EXPECT_EQ(model->CurMonth, before.CurMonth);
    EXPECT_EQ(model->CurDate, before.CurDate);
    EXPECT_EQ(model->SelCell, sel);
    EXPECT_EQ(model->SunTab[10].rise, before.SunTab[10].rise);
    EXPECT_TRUE(static_cast<const CalendarStorage&>(*model) == before);
    EXPECT_EQ(model->cboMonth.listIndex, month);
    EXPECT_EQ(model->txtPrazdnik.text, holiday);
    EXPECT_EQ(model->lblShowDay.caption, panel);
    EXPECT_TRUE(model->chkPrazConst.value);
    EXPECT_TRUE(host->requests.empty());
    // Nothing is stored from the pages: not the text being typed, nor what a copy shows.
    EXPECT_EQ(ReadWholeFile("Constprz.dat"), fixed);
    EXPECT_EQ(ReadWholeFile("Varprz.dat"), movable);
}

TEST_F(PrintPages, YearOfTwelveGrids)
{
    const YearPage y = YearPageOf(*model, 2027);
    EXPECT_EQ(y.year, 2027);
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Weekday (Monday 0) of the 1st of each month of 2027.
    const int firsts[] = {4, 0, 0, 3, 5, 1, 3, 6, 2, 4, 0, 2};
    for (int m = 0; m < 12; ++m) {
        const MonthGrid& g = y.months[m];
        EXPECT_EQ(g.month, m + 1);
        EXPECT_EQ(g.monthLen, lengths[m]) << m;
        EXPECT_EQ(CellOfDay(g, 1), firsts[m]) << m;
        EXPECT_EQ(CellOfDay(g, lengths[m]), firsts[m] + lengths[m] - 1) << m;
        for (int i = 0; i < 37; ++i) {
            if (!g.cells[i].day) continue;
            EXPECT_EQ(g.cells[i].red, i % 7 == 6 || (m == 11 && g.cells[i].day == 25)) << m << " " << i;
        }
    }
    EXPECT_EQ(y.months[1].Weeks(), 4);  // February 2027 fills four whole weeks
    EXPECT_EQ(YearPageOf(*model, 2026).months[2].Weeks(), 6);  // March 2026: Sunday the 1st, 31 days
    EXPECT_EQ(y.paschaOrthodox, QStringLiteral("Православная - 2 мая"));
    EXPECT_EQ(y.paschaCatholic, QStringLiteral("Католическая  - 28 марта"));
    EXPECT_EQ(y.eastern, QStringLiteral("Год Красной Овцы"));
    ASSERT_EQ(y.easternLines.size(), 3);
    EXPECT_TRUE(y.easternLines[2].startsWith(QStringLiteral("Год начинается"))) << y.easternLines[2].toStdString();
}

// Paper shows what the window shows after the same choice, at the ends of the range and in
// the years of the two-digit-year rule and the century years too.
TEST_F(PrintPages, EveryMonthAsTheWindowShowsIt)
{
    for (const bool julian : {false, true}) {
        if (julian) Julian();
        for (const int year : {1, 29, 30, 99, 100, 1900, 2000, 2100, 3000}) {
            const YearPage y = YearPageOf(*model, year);
            EXPECT_EQ(y.shown, julian ? Style::Julian : Style::Gregorian);
            for (int m = 1; m <= 12; ++m) {
                SCOPED_TRACE(::testing::Message() << (julian ? "old style " : "new style ") << m << "/" << year);
                const MonthPage p = MonthPageOf(*model, year, m);
                Show(year, m);
                for (int i = 0; i < 37; ++i) {
                    const Label& c = model->lblDay[i];
                    const int day = c.caption.isEmpty() ? 0 : c.caption.toInt();
                    ASSERT_EQ(p.grid.cells[i].day, day) << i;
                    ASSERT_EQ(y.months[m - 1].cells[i].day, day) << i;
                    if (day) {
                        ASSERT_EQ(p.grid.cells[i].red, c.foreColor == RedText) << i;
                    }
                }
                EXPECT_EQ(p.paschaOrthodox, model->lblPaskhaPrav.caption);
                EXPECT_EQ(p.newMoons.size(), int(!model->lblNewMoon[0].caption.isEmpty()) +
                                                 int(!model->lblNewMoon[1].caption.isEmpty()));
            }
            EXPECT_EQ(y.eastern, model->lblVost[0].caption);
        }
    }
}

// Each day's feast line opens the Orthodox page and its holiday is the holiday page, as the
// window shows them when that day is clicked; the four-year device of 1900 included.
TEST_F(PrintPages, EveryDayAsTheDayViewShowsIt)
{
    for (const bool julian : {false, true}) {
        if (julian) Julian();
        for (const int year : {30, 1900, 2026}) {
            for (int m = 1; m <= 12; ++m) {
                SCOPED_TRACE(::testing::Message() << (julian ? "old style " : "new style ") << m << "/" << year);
                const MonthPage p = MonthPageOf(*model, year, m);
                Show(year, m);
                for (const PageDay& d : p.grid.cells) {
                    if (!d.day) continue;
                    Click(d.day);
                    ASSERT_TRUE(model->lblPravCal.caption.startsWith(d.feast + (d.feast.isEmpty() ? "" : "\r")))
                        << d.day << " " << d.feast.toStdString();
                    ASSERT_FALSE(d.feast.contains(u'\r')) << d.day << ": one line, the first";
                    ASSERT_EQ(d.holiday, model->txtPrazdnik.text) << d.day;
                }
            }
        }
    }
}

// Fast days marked on the month page, Pascha 2027 being 2 May (19 April old style): in March
// the Wednesday and Friday of the meat-fare week, then Great Lent from the 15th; in the old
// style Great Lent from 2 March, the 1st being the Sunday of cheese-fare.
TEST_F(PrintPages, FastDaysOfAMonth)
{
    auto fastDays = [&] {
        std::set<int> days;
        for (const PageDay& d : MonthPageOf(*model, 2027, 3).grid.cells)
            if (d.day && d.fast) days.insert(d.day);
        return days;
    };
    std::set<int> want = {3, 5};
    for (int d = 15; d <= 31; ++d) want.insert(d);
    EXPECT_EQ(fastDays(), want);
    Julian();
    want.clear();
    for (int d = 2; d <= 31; ++d) want.insert(d);
    EXPECT_EQ(fastDays(), want);
}

}  // namespace
