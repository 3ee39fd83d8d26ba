// "&Найти день" on the holiday tab, pressed through the form model.
#include <utility>
#include <vector>

#include "search/day_search.h"
#include "window/model_fixture.h"

namespace {

class DaySearch : public StartedModel {
protected:
    void SetUp() override
    {
        StartedModel::SetUp();
        // The holiday tab's own click comes with holiday editing; name the tab directly.
        model->PanelTab = 0;
    }
    void Fixed(int m, int d, const QString& text)
    {
        const int n = DayOfLeapYear(MakeDate(2000, m, d));
        ASSERT_TRUE(WritePrazConstRec(n, {int16_t(n), false, text}));
    }
    void Movable(int month, WeekdayOfMonth when, const QString& text)
    {
        PrazVarRec rec = ReadPrazVar(month);
        for (PrazVarItem& item : rec.Item) {
            if (item.Text.isEmpty()) {
                item = {when, text};
                break;
            }
        }
        ASSERT_TRUE(WritePrazVarRec(month, rec));
    }
    // The selected day as the date panel shows it.
    QString Shown() const
    {
        return QStringLiteral("%1-%2-%3")
            .arg(model->lblShowYear.caption)
            .arg(model->cboMonth.items.indexOf(model->lblShowMonth.caption) + 1)
            .arg(model->lblShowDay.caption);
    }
    // One press: the offset it stopped at (-1 for none) and the day then selected.
    std::pair<int, QString> Press(const QString& text)
    {
        model->txtSearch.text = text;
        model->cmdSearch_Click();
        return {model->SearchPos, Shown()};
    }
    using Hits = std::vector<std::pair<int, QString>>;
    // Presses from the start of the year until the search comes round again.
    Hits Round(const QString& text)
    {
        model->SearchPos = -1;
        Hits hits;
        for (int i = 0; i <= kLastSearchOffset; ++i) {
            const auto hit = Press(text);
            if (hit.first < 0 || (!hits.empty() && hit.first <= hits.back().first)) break;
            hits.push_back(hit);
        }
        return hits;
    }
};

TEST_F(DaySearch, VisitsTheDaysInDateOrderThenStartsOver)
{
    Fixed(3, 8, QStringLiteral("Женский праздник"));
    Fixed(11, 7, QStringLiteral("Праздник осени"));
    Movable(5, WeekdayOfMonth::Last(7), QStringLiteral("Праздник города"));  // last Sunday of May: 26 May 2002
    Fixed(5, 1, QStringLiteral("Первомай"));

    const Hits want = {{66, "2002-3-8"}, {145, "2002-5-26"}, {310, "2002-11-7"}};
    Hits got;
    for (size_t i = 0; i < want.size(); ++i) {
        got.push_back(Press(QStringLiteral("праздник")));
        // The day the search selects shows the text it was found by.
        EXPECT_TRUE(model->txtPrazdnik.text.contains(QStringLiteral("праздник"), Qt::CaseInsensitive)) << i;
        ASSERT_NE(model->SelCell, 37);
        EXPECT_EQ(model->lblDay[model->SelCell].caption, model->lblShowDay.caption);
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(Press(QStringLiteral("праздник")), want.front());
    // Letters compare without case, Cyrillic and Latin alike.
    EXPECT_EQ(Round(QStringLiteral("ПРАЗДНИК")), want);
    Fixed(6, 1, QStringLiteral("may day"));
    EXPECT_EQ(Round(QStringLiteral("MAY")), (Hits{{151, "2002-6-1"}}));
    // An empty fragment finds every day that has any holiday text.
    EXPECT_EQ(Round(QString()).size(), 5u);
}

TEST_F(DaySearch, OffsetsPastTheYearEndShowOnTheDisplayedYear)
{
    struct Case { int year, month, day; std::vector<int> offsets; } cases[] = {
        {2002, 1, 1, {0, 365}},  // a common year: offset 365 is 1 January of the next one
        {2002, 1, 2, {1, 366}},
        {2004, 1, 1, {0, 366}},
        {2004, 1, 2, {1}},
    };
    for (const Case& c : cases) {
        Start(c.year, 6, 15);
        model->PanelTab = 0;
        Fixed(c.month, c.day, QStringLiteral("Начало года"));
        const QString shown = QStringLiteral("%1-%2-%3").arg(c.year).arg(c.month).arg(c.day);
        Hits want;
        for (int o : c.offsets) want.push_back({o, shown});
        EXPECT_EQ(Round(QStringLiteral("начало")), want) << shown.toStdString();
        // The press after the last offset of the round starts again from offset 0.
        EXPECT_EQ(model->SearchPos, c.offsets.front()) << shown.toStdString();
        Fixed(c.month, c.day, QString());
    }
}

TEST_F(DaySearch, NothingFoundChangesNothingAndTheNextPressStartsOver)
{
    Fixed(3, 8, QStringLiteral("Женский день"));
    Fixed(9, 1, QStringLiteral("День знаний"));
    ASSERT_EQ(Press(QStringLiteral("день")).first, 66);
    ASSERT_EQ(Press(QStringLiteral("день")).first, 243);
    const QString shown = Shown();
    const int cell = model->SelCell, month = model->cboMonth.listIndex;
    const auto [pos, after] = Press(QStringLiteral("нет такого"));
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(after, shown);
    EXPECT_EQ(model->SelCell, cell);
    EXPECT_EQ(model->cboMonth.listIndex, month);
    EXPECT_EQ(Press(QStringLiteral("день")), (std::pair<int, QString>{66, "2002-3-8"}));
}

TEST_F(DaySearch, ANewTextContinuesAfterTheLastHit)
{
    Fixed(2, 1, QStringLiteral("Зима"));
    Fixed(7, 1, QStringLiteral("Лето"));
    Fixed(10, 1, QStringLiteral("Зима близко"));
    ASSERT_EQ(Press(QStringLiteral("лето")).first, 181);
    EXPECT_EQ(Press(QStringLiteral("зима")), (std::pair<int, QString>{273, "2002-10-1"}));
}

TEST_F(DaySearch, JulianStyleShowsTheJulianReadingOnTheDisplayedYear)
{
    Julian();
    Fixed(3, 8, QStringLiteral("Женский день"));  // Julian 23 February
    Fixed(1, 5, QStringLiteral("Крещенский сочельник"));  // Julian 23 December of the year before
    EXPECT_EQ(Round(QStringLiteral("день")), (Hits{{66, "2002-2-23"}}));
    // Shown on 23 December of the displayed year, which is 5 January of the next: its text is there.
    EXPECT_EQ(Round(QStringLiteral("сочельник")), (Hits{{4, "2002-12-23"}}));
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Крещенский сочельник"));
}

TEST_F(DaySearch, MovableHolidaysOfTheYears30To99FallOnTheirTrueWeekday)
{
    Movable(5, WeekdayOfMonth::Nth(1, 7), QStringLiteral("Первое воскресенье мая"));  // 1 May in the year 50, 7 May in 1950
    Show(50, 1);
    EXPECT_EQ(Round(QStringLiteral("воскресенье")), (Hits{{120, "50-5-1"}}));
    EXPECT_EQ(model->txtPrazdnik.text, QStringLiteral("Первое воскресенье мая"));
}

TEST(DayTextHolds, EmptyFragmentAndEmptyText)
{
    EXPECT_TRUE(DayTextHolds(QStringLiteral("Пасха"), QString()));
    EXPECT_FALSE(DayTextHolds(QString(), QString()));
    EXPECT_FALSE(DayTextHolds(QString(), QStringLiteral(" ")));
    EXPECT_TRUE(DayTextHolds(QStringLiteral("Великий пост"), QStringLiteral(" ПОСТ")));
    EXPECT_FALSE(DayTextHolds(QStringLiteral("Великий пост"), QStringLiteral("пост ")));
}

}  // namespace

namespace {

// On the Orthodox tab the week line and the fasting line are searched too, and the day found
// shows the fragment marked in them.
TEST_F(DaySearch, TheWeekAndTheFastingLinesAreSearched)
{
    model->PanelTab = 1;
    EXPECT_EQ(Round(QStringLiteral(u"рыбная икра")), (Hits{{103, "2002-4-27"}}));  // Lazarus Saturday, Julian 14 April
    EXPECT_EQ(model->lblPravFood.caption, QStringLiteral(u"Великий пост: разрешается <рыбная икра>"));
    EXPECT_EQ(Round(QStringLiteral(u"торжество православия")), (Hits{{69, "2002-3-24"}}));
    EXPECT_TRUE(model->lblPravWeek.caption.contains(QStringLiteral(u"<Торжество Православия>")));
}

}  // namespace
