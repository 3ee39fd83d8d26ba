#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "calendar_oracle.h"
#include "church/church_texts.h"
#include "church/menology.h"
#include "church/pascha.h"
#include "core/calendar_state.h"
#include "core/style_shift.h"
#include "search/day_search.h"

// Failures show the text, not its code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// A Julian reading: the fields are the Julian calendar's date.
DateValue J(int y, int m, int d) { return MakeDate(y, m, d); }

QString Q(const char16_t* s) { return QString::fromUtf16(s); }

class ChurchTextsTest : public ::testing::Test {
protected:
    // The displayed year and the style shown, as the main form passes them.
    int32_t curYear = 0;
    Style shown = Style::Gregorian;
    // The search's scope and position, the Orthodox page in front.
    SearchScope Scope() const { return {curYear, shown, true, {}}; }
    int16_t searchPos = -1;
};

TEST_F(ChurchTextsTest, FeastsOfFixedAndMovableDays)
{
    struct Case {
        int y, m, d;
        const char16_t* text;
    } cases[] = {
        {2002, 7, 10, u""},
        {2002, 1, 1, u"ОБРЕЗАНИЕ ГОСПОДНЕ\r"},
        {2002, 12, 25, u"РОЖДЕСТВО ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА\r"},
        {2002, 12, 12, u""},
        {2002, 12, 24, u"Н а в е ч е р и е  Р о ж д е с т в а  Х р и с т о в а\r(Рождественский сочельник)\r"},
        {2002, 1, 5, u"Н а в е ч е р и е  Б о г о я в л е н и я\r(Крещенский сочельник)\r"},
        {2002, 8, 16,
         u"Перенесение из Едессы в Константинополь Нерукотворного Образа Господня\r(Хлебный спас)\r"
         u"Попразднство Успения Пресвятой Богородицы\r"},
        // Pascha on the Annunciation: a "before" row goes in front of the fixed feast.
        {1991, 3, 25, u"СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ ПАСХА\rБЛАГОВЕЩЕНИЕ ПРЕСВЯТОЙ БОГОРОДИЦЫ\r"},
        // Lazarus Saturday on the Annunciation: an "after" row goes behind it.
        {2001, 3, 25, u"БЛАГОВЕЩЕНИЕ ПРЕСВЯТОЙ БОГОРОДИЦЫ\rЛазарева суббота\r"},
        {2002, 4, 23, u"Светлая седмица\r"},  // the range row +1..+6
        {2002, 4, 28, u"Светлая седмица\r"},
        {2002, 4, 29, u"АНТИПАСХА\r"},
        {2002, 6, 10, u"ДЕНЬ СВЯТОЙ ТРОИЦЫ\rПЯТИДЕСЯТНИЦА\r"},
        {2002, 6, 24,
         u"Всех святых в Земле Российской просиявших\r"
         u"Рождество честного славного Пророка, Предтечи и Крестителя Господня Иоанна\r(КУПАЛА)\r"},
        {2002, 4, 20, u"Великий пяток\r(Страстная пятница)\r"},
        // 14 September 2002 (Julian) is a Friday.
        {2002, 9, 8, u"РОЖДЕСТВО ПРЕСВЯТОЙ БОГОРОДИЦЫ\rСуббота перед Воздвижением\r"},
        {2002, 9, 14, u"ВОЗДВИЖЕНИЕ ЧЕСТНОГО И ЖИВОТВОРЯЩЕГО КРЕСТА ГОСПОДНЯ\r"},
        {2002, 9, 21, u"Отдание праздника Воздвижения Честного и Животворящего Креста Господня\r"},
        {2002, 9, 1, u"Церковное новолетие — начало индикта\r"},
        {2002, 8, 1,
         u"Происхождение (изнесение) Честных Древ Животворящего креста Господня\r"
         u"Празднество Всемилостивому Спасу и Пресвятой Богородице\r(Медовый спас)\r"},
        {2002, 5, 23, u"Отдание праздника Преполовения Пятидесятницы\r"},
        // The Appearance of the Cross keeps its date; Pascha + 35 has nothing of its own.
        {2002, 5, 7, u"Воспоминание явления на небе знамения Креста Господня в Иерусалиме\r"},
        {2002, 5, 27, u""},
        // The leave-taking of the Meeting on the seventh day of its afterfeast.
        {2002, 2, 9, u"Отдание праздника Сретения Господня\r"},
        {2002, 2, 7, u""},
        {2002, 10, 20, u"Димитриевская родительская суббота\r(ДЗЯДЫ)\r"},
        {2002, 10, 19, u""},
        {2002, 10, 26, u""},
        // 14 September 2003 (Julian) is itself a Saturday: the Saturday before it is the 7th.
        {2003, 9, 14, u"ВОЗДВИЖЕНИЕ ЧЕСТНОГО И ЖИВОТВОРЯЩЕГО КРЕСТА ГОСПОДНЯ\r"},
        {2003, 9, 7, u"Предпразднство Рождества Пресвятой Богородицы\rСуббота перед Воздвижением\r"},
    };
    for (const Case& c : cases) {
        curYear = c.y;
        EXPECT_EQ(FeastOfDay(J(c.y, c.m, c.d), {curYear, false}), Q(c.text)) << c.y << '-' << c.m << '-' << c.d;
    }
}

TEST_F(ChurchTextsTest, SaturdayBeforeExaltationIsWrittenInCyrillic)
{
    curYear = 2002;
    const QString t = FeastOfDay(J(2002, 9, 8), {curYear, false});
    const qsizetype at = t.indexOf(QStringLiteral(u"уббота перед"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(t[at - 1], QChar(u'\u0421'));  // not the Latin U+0043
    EXPECT_TRUE(t.contains(QStringLiteral(u"суббота"), Qt::CaseInsensitive));
}

// Every movable row on its own day, counted from Paschas written out here, and not on the
// days beside it.
TEST_F(ChurchTextsTest, EveryMovableFeastFallsOnItsDayFromPascha)
{
    const struct {
        int k, to;
        const char16_t* line;
    } rows[] = {
        {-57, -57, u"Вселенская родительская суббота"},
        {-49, -49, u"Прощеное воскресенье"},
        {-42, -42, u"Торжество православия"},
        {-36, -36, u"Поминовение усопших"},
        {-29, -29, u"Поминовение усопших"},
        {-22, -22, u"Поминовение усопших"},
        {-15, -15, u"Похвала Пресвятой Богородицы (Суббота Акафиста)"},
        {-8, -8, u"Лазарева суббота"},
        {-7, -7, u"ВХОД ГОСПОДЕНЬ В ИЕРУСАЛИМ\r(Вербное воскресенье)"},
        {-6, -6, u"Страстная седмица. Великий понедельник"},
        {-5, -5, u"Великий вторник"},
        {-4, -4, u"Великая среда"},
        {-3, -3, u"Великий четверток"},
        {-2, -2, u"Великий пяток\r(Страстная пятница)"},
        {-1, -1, u"Великая суббота"},
        {0, 0, u"СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ ПАСХА"},
        {1, 6, u"Светлая седмица"},
        {7, 7, u"АНТИПАСХА"},
        {9, 9, u"РАДОНИЦА"},
        {14, 14, u"Святых жен-мироносиц"},
        {24, 24, u"Преполовение Пятидесятницы"},
        {31, 31, u"Отдание праздника Преполовения Пятидесятницы"},
        {38, 38, u"Отдание праздника Пасхи"},
        {39, 39, u"ВОЗНЕСЕНИЕ ГОСПОДНЕ"},
        {47, 47, u"Отдание праздника Вознесения Господня"},
        {48, 48, u"ТРОИЦКАЯ РОДИТЕЛЬСКАЯ СУББОТА\rПоминовение усопших"},
        {49, 49, u"ДЕНЬ СВЯТОЙ ТРОИЦЫ\rПЯТИДЕСЯТНИЦА"},
        {50, 50, u"ДЕНЬ СВЯТОГО ДУХА"},
        {55, 55, u"Отдание праздника Пятидесятницы"},
        {56, 56, u"ВСЕХ СВЯТЫХ"},
        {63, 63, u"Всех святых в Земле Российской просиявших"},
    };
    // Julian Paschas, from the church's tables of those years.
    const struct {
        int y, m, d;
    } paschas[] = {{1991, 3, 25}, {2002, 4, 22}, {2010, 3, 22}, {2026, 3, 30}, {2038, 4, 12}};
    for (const auto& p : paschas) {
        curYear = p.y;
        const DateValue pascha = J(p.y, p.m, p.d);
        for (const auto& r : rows) {
            const QString line = Q(r.line) + u'\r';
            for (int k = r.k - 1; k <= r.to + 1; ++k) {
                const bool on = k >= r.k && k <= r.to;
                EXPECT_EQ(FeastOfDay(AddDays(pascha, k), {curYear, false}).contains(line), on)
                    << p.y << " Pascha " << (k < 0 ? "" : "+") << k << ": " << Q(r.line).toStdString();
            }
        }
    }
}

// The Saturday before the Exaltation is the last one before 14 September, the Dimitrievskaya
// the last before 26 October, a week earlier when that is the feast of the Kazan icon
// (22 October); one of each in every year, on a true Saturday.
TEST_F(ChurchTextsTest, AutumnSaturdaysOverASweepOfYears)
{
    const QString exaltation = QStringLiteral(u"Суббота перед Воздвижением\r");
    const QString dimitry = QStringLiteral(u"Димитриевская родительская суббота\r(ДЗЯДЫ)\r");
    for (int y = 100; y <= 3000; y += y < 1800 || y > 2200 ? 7 : 1) {
        curYear = y;
        std::vector<int> before, dimitrievskaya;
        for (int m : {9, 10})
            for (int d = 1; d <= 31 && !(m == 9 && d == 31); ++d) {
                const QString t = FeastOfDay(J(y, m, d), {curYear, false});
                if (t.contains(exaltation)) before.push_back(m * 100 + d);
                if (t.contains(dimitry)) dimitrievskaya.push_back(m * 100 + d);
            }
        ASSERT_EQ(before.size(), 1u) << y;
        ASSERT_EQ(dimitrievskaya.size(), 1u) << y;
        const int b = before[0] % 100, dd = dimitrievskaya[0] % 100;
        EXPECT_EQ(before[0] / 100, 9);
        EXPECT_EQ(oracle::Weekday(true, y, 9, b), 6) << y;
        EXPECT_TRUE(b >= 7 && b <= 13) << y << ": " << b;
        EXPECT_EQ(dimitrievskaya[0] / 100, 10);
        EXPECT_EQ(oracle::Weekday(true, y, 10, dd), 6) << y;
        const bool kazan = oracle::Weekday(true, y, 10, 22) == 6;
        if (kazan) EXPECT_EQ(dd, 15) << y;
        else EXPECT_TRUE(dd >= 19 && dd <= 25) << y << ": " << dd;
    }
}

// New-style dates as the church calendars of those years print them.
TEST_F(ChurchTextsTest, AutumnSaturdaysOfSomeYearsInTheNewStyle)
{
    shown = Style::Gregorian;
    const struct {
        int y, m, d;
        const char16_t* line;
    } days[] = {
        {2025, 9, 20, u"Суббота перед Воздвижением"},
        {2025, 11, 1, u"Димитриевская родительская суббота"},
        {2023, 10, 28, u"Димитриевская родительская суббота"},
        {2028, 10, 28, u"Димитриевская родительская суббота"},
    };
    for (const auto& c : days) {
        curYear = c.y;
        std::vector<int> found;
        for (DateValue g = MakeDate(c.y, 9, 1); g <= MakeDate(c.y, 11, 30); g = AddDays(g, 1))
            if (ChurchTextsOfDay(g, curYear, shown).feastsSaints.contains(Q(c.line))) found.push_back(MonthOf(g) * 100 + DayOf(g));
        EXPECT_EQ(found, std::vector<int>{c.m * 100 + c.d}) << c.y << Q(c.line).toStdString();
    }
    // The Exaltation itself is a strict fast, in the new style on 27 September.
    curYear = 2025;
    EXPECT_EQ(ChurchTextsOfDay(MakeDate(2025, 9, 27), curYear, shown).fasts, QStringLiteral(u"Строгий пост\r"));
    // Sts Peter and Paul, 12 July, end the Petrov fast: the day before is its last.
    EXPECT_EQ(ChurchTextsOfDay(MakeDate(2025, 7, 11), curYear, shown).fasts, QStringLiteral(u"Петров пост"));
    EXPECT_EQ(ChurchTextsOfDay(MakeDate(2025, 7, 12), curYear, shown).fasts, QString());
}

// In the old style the first January days of the years 100 and 200 lie in the Gregorian
// December before; they read their own rows, not those of the day before.
TEST_F(ChurchTextsTest, EarlyJanuaryOfTheFirstCenturiesInTheOldStyle)
{
    for (const auto& [y, d] : {std::pair{100, 1}, {100, 2}, {100, 3}, {200, 1}, {200, 2}, {300, 1}, {1900, 1}}) {
        shown = Style::Julian;
        curYear = y;
        const ChurchDayParts p = ChurchPartsOfDay(ClickedDate(y, 1, d, shown), curYear, shown);
        EXPECT_EQ(p.saints, MenologyRow(1, d)) << y << "-1-" << d;
        EXPECT_EQ(p.feasts, d == 1 ? QStringLiteral(u"ОБРЕЗАНИЕ ГОСПОДНЕ\r") : QString()) << y << "-1-" << d;
        EXPECT_EQ(p.fasts, QStringLiteral(u"Рождественские Святки\r")) << y << "-1-" << d;
    }
}

// A day asked for again reads as the displayed year and the style are now, not as they were.
TEST_F(ChurchTextsTest, ADayAskedForAgainReadsForTheYearAndStyleShownNow)
{
    const DateValue g = MakeDate(2002, 5, 5);  // Pascha of 2002; that of 2003 fell on 27 April
    constexpr Style G = Style::Gregorian, J = Style::Julian;
    const std::pair<int, Style> states[] = {{2002, G}, {2003, G}, {2003, J}, {2002, J}, {2002, G}};
    auto set = [this](const std::pair<int, Style>& s) {
        curYear = s.first;
        shown = s.second;
    };
    std::set<QString> seen;
    for (size_t i = 1; i < std::size(states); ++i) {
        set(states[i - 1]);
        ChurchPartsOfDay(g, curYear, shown);
        set(states[i]);
        const ChurchDayParts again = ChurchPartsOfDay(g, curYear, shown);
        ChurchPartsOfDay(g + 1, curYear, shown);  // another day between: read afresh
        const ChurchDayParts fresh = ChurchPartsOfDay(g, curYear, shown);
        EXPECT_EQ(again.feasts, fresh.feasts) << i;
        EXPECT_EQ(again.saints, fresh.saints) << i;
        EXPECT_EQ(again.fasts, fresh.fasts) << i;
        seen.insert(fresh.feasts + fresh.fasts);
    }
    EXPECT_GE(seen.size(), 2u);  // the year read changes what the day shows
}

TEST_F(ChurchTextsTest, MovableRowsCountFromThePaschaOfTheDisplayedYear)
{
    curYear = 2002;
    // Early January new style reads December of the year before: the fixed lines alone.
    EXPECT_EQ(FeastOfDay(J(2001, 12, 25), {curYear, false}), Q(u"РОЖДЕСТВО ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА\r"));
    // Flag 1: the Pascha of 1900 laid into 1904, across its 29 February.
    curYear = 1900;
    EXPECT_EQ(FeastOfDay(J(1904, 2, 12), {curYear, true}), Q(u"Вселенская родительская суббота\r"));
    EXPECT_EQ(FeastOfDay(J(1900, 2, 12), {curYear, false}), QString());
    EXPECT_EQ(FeastOfDay(J(1900, 2, 12), {curYear, true}), QString());
}

TEST_F(ChurchTextsTest, EveryFeastLineEndsWithALoneCarriageReturn)
{
    for (int y : {1991, 2001, 2002, 2003}) {
        const DateValue p = PaschaOf(y, Style::Julian);
        for (DateValue d = J(y, 1, 1); d < J(y + 1, 1, 1); d = AddDays(d, 1)) {
            const QString f = FeastOf(d, p, y);
            if (f.isEmpty()) continue;
            EXPECT_TRUE(f.endsWith(u'\r')) << y << ' ' << MonthOf(d) << '-' << DayOf(d);
            EXPECT_FALSE(f.contains(u'\n'));
            EXPECT_FALSE(f.contains(QStringLiteral("\r\r")));
        }
    }
}

TEST_F(ChurchTextsTest, AutumnSaturdaysOfTheFirstCenturyTakeTheTrueWeekday)
{
    // Julian 14 September and 26 October of the year 50 are Mondays; the year is stored 1900
    // years on, where they would be Wednesdays.
    curYear = 50;
    EXPECT_EQ(FeastOfDay(J(50, 9, 12), {curYear, false}),
              Q(u"Отдание праздника Рождества Пресвятой Богородицы\rСуббота перед Воздвижением\r"));
    EXPECT_EQ(FeastOfDay(J(50, 10, 24), {curYear, false}), Q(u"Димитриевская родительская суббота\r(ДЗЯДЫ)\r"));
    EXPECT_EQ(FeastOfDay(J(50, 9, 10), {curYear, false}), QString());
}

// The 2002 sequence of movable fasts (Julian Pascha 22 April), day by day.
TEST_F(ChurchTextsTest, FastsOf2002)
{
    struct Range {
        int m1, d1, m2, d2;
        const char16_t* text;
    } ranges[] = {
        {2, 10, 2, 10, u""},
        {2, 11, 2, 11, u"Неделя о мытаре и фарисее"},
        {2, 12, 2, 17, u""},
        {2, 18, 2, 18, u"Неделя о блудном сыне"},
        {2, 19, 2, 24, u""},
        {2, 25, 2, 25, u"Неделя Мясопустная\r(Масленая)"},
        {2, 26, 3, 3, u"Масленица"},
        {3, 4, 3, 4, u"Сыропустная неделя\rЗаговенье на Великий пост"},
        {3, 5, 4, 15, u"Великий пост"},
        {4, 16, 4, 19, u"Пост в честь страданий Спасителя"},
        {4, 20, 4, 20, u"Вынос плащаницы\rСтрогий пост"},
        {4, 21, 4, 21, u"Строгий пост"},
        {4, 22, 4, 27, u""},
        {4, 28, 4, 28, u"Раздача артоса"},
        {4, 29, 5, 15, u""},
        {5, 16, 5, 16, u"Малое освящение воды\rПоминовение усопших воинов"},
        {5, 17, 6, 16, u""},
        {6, 17, 6, 17, u"Заговенье на Петров пост"},
        {6, 18, 6, 28, u"Петров пост"},
        {6, 29, 7, 30, u""},  // the feast of Sts Peter and Paul ends the fast
    };
    curYear = 2002;
    for (const Range& r : ranges)
        for (DateValue d = J(2002, r.m1, r.d1); d <= J(2002, r.m2, r.d2); d = AddDays(d, 1))
            EXPECT_EQ(FastOfDay(d, {curYear, false}), Q(r.text)) << MonthOf(d) << '-' << DayOf(d);
}

TEST_F(ChurchTextsTest, FixedFastsEndWithACarriageReturn)
{
    curYear = 2002;
    struct Case {
        int m, d;
        const char16_t* text;
    } cases[] = {
        {12, 31, u"Рождественские Святки\rВасильев вечер\r"},
        {1, 1, u"Рождественские Святки\r"},
        {1, 4, u"Окончание Рождественских Святок\r"},
        {1, 7, u""},
        {8, 14, u"Успенский пост\r"},
        {8, 15, u""},
        {11, 14, u"Заговенье на Рождественский пост\r"},
        {12, 24, u"Строгий пост\r"},
        {9, 14, u"Строгий пост\r"},  // the Exaltation
        {9, 13, u""},
        {9, 15, u""},
        {10, 16, u""},  // an ordinary Wednesday: no weekday rules
    };
    for (const Case& c : cases) EXPECT_EQ(FastOfDay(J(2002, c.m, c.d), {curYear, false}), Q(c.text)) << c.m << '-' << c.d;
}

TEST_F(ChurchTextsTest, FastFlagMovesThePaschaFourYearsOn)
{
    curYear = 2002;
    EXPECT_EQ(FastOfDay(J(2006, 2, 11), {curYear, true}), Q(u"Неделя о мытаре и фарисее"));
    EXPECT_EQ(FastOfDay(J(2002, 2, 11), {curYear, true}), QString());
    // The end of the Petrov fast moves with the day.
    EXPECT_EQ(FastOfDay(J(2006, 6, 28), {curYear, true}), Q(u"Петров пост"));
    EXPECT_EQ(FastOfDay(J(2006, 6, 29), {curYear, true}), QString());
}

TEST_F(ChurchTextsTest, Saints)
{
    curYear = 2002;
    EXPECT_EQ(SaintsOfDay(J(2002, 1, 1), {curYear, false}),
              Q(u"Свт. Василия Великого, архиеп. Кесарии Каппадокийской\rМч. Василия Анкирского"));
    EXPECT_EQ(SaintsOfDay(J(2002, 1, 6), {curYear, false}), QString());
    EXPECT_EQ(SaintsOfDay(J(2002, 2, 7), {curYear, false}), MenologyEntries(2, 7).first() + u'\r');
    // A Julian common year reads the commemorations of 29 February on the 28th.
    const QString feb28 = MenologyRow(2, 28), feb29 = MenologyRow(2, 29);
    EXPECT_EQ(SaintsOfDay(J(2002, 2, 28), {curYear, false}), feb28 + u'\r' + feb29);
    EXPECT_EQ(SaintsOfDay(J(2002, 2, 28), {curYear, false}).split(u'\r').size(), 8);
    EXPECT_TRUE(feb29.startsWith(QStringLiteral(u"Прп. Кассиана Римлянина")));
    curYear = 2004;
    EXPECT_EQ(SaintsOfDay(J(2004, 2, 28), {curYear, false}), feb28);
    EXPECT_EQ(SaintsOfDay(J(2004, 2, 29), {curYear, false}), feb29);
}

TEST_F(ChurchTextsTest, LentenCommemorationsGoInFront)
{
    struct Case {
        int y, m, d;
        const char16_t* entry;
    } cases[] = {
        {2002, 3, 18, u"Память свт. Григория Паламы"},
        {2002, 4, 1, u"Память прп. Иоанна Лествичника"},
        {2002, 4, 5, u"Стояние Св. Марии Египетской"},
    };
    for (const Case& c : cases) {
        curYear = c.y;
        EXPECT_EQ(SaintsOfDay(J(c.y, c.m, c.d), {curYear, false}), Q(c.entry) + u'\r' + MenologyRow(c.m, c.d));
    }
    // 1955: 28 February is also Pascha - 35: nine lines.
    curYear = 1955;
    const QString t = SaintsOfDay(J(1955, 2, 28), {curYear, false});
    EXPECT_EQ(t.split(u'\r').size(), 9);
    EXPECT_TRUE(t.startsWith(QStringLiteral(u"Память свт. Григория Паламы\r")));
    EXPECT_TRUE(t.endsWith(MenologyRow(2, 29)));
}

// In the Gregorian style of 1900 the day view reads the day four years on; whatever is counted
// from Pascha, and the days found in the true year, move with it.
TEST_F(ChurchTextsTest, FourYearDeviceMovesEverythingCountedFromPascha)
{
    shown = Style::Gregorian;
    curYear = 1900;
    struct Case {
        int m, d;  // Gregorian 1900
        bool feastsSaints;
        const char16_t* begins;
    } cases[] = {
        {4, 22, true, u"СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ ПАСХА\r"},       // Julian 9 April, Pascha
        {3, 28, false, u"Великий пост"},                              // Julian 15 March, Pascha - 25
        {2, 24, true, u"Вселенская родительская суббота\r"},          // Julian 12 February, Pascha - 57
        {3, 18, true, u"Память свт. Григория Паламы\r"},              // Julian 5 March, Pascha - 35
        {4, 1, true, u"Память прп. Иоанна Лествичника\r"},            // Julian 19 March
        {4, 5, true, u"Стояние Св. Марии Египетской\r"},              // Julian 23 March
        {7, 11, false, u"Петров пост"},                               // Julian 28 June
        {9, 22, true, u"Попразднство Рождества Пресвятой Богородицы\rСуббота перед Воздвижением\r"},
        {11, 3, true, u"Димитриевская родительская суббота\r(ДЗЯДЫ)\r"},  // Julian 21 October
    };
    for (const Case& c : cases) {
        const ChurchDayTexts t = ChurchTextsOfDay(MakeDate(1900, c.m, c.d), curYear, shown);
        const QString& text = c.feastsSaints ? t.feastsSaints : t.fasts;
        EXPECT_TRUE(text.startsWith(Q(c.begins))) << c.m << '-' << c.d << ": " << text.toStdString();
    }
    // The day before the Ecumenical Saturday shows no trace of it.
    EXPECT_FALSE(ChurchTextsOfDay(MakeDate(1900, 2, 23), curYear, shown).feastsSaints.contains(QStringLiteral(u"Вселенская")));
    // Julian 29 February 1900 (13 March) reads its own row; the 28th its own alone.
    EXPECT_TRUE(ChurchTextsOfDay(MakeDate(1900, 3, 13), curYear, shown).feastsSaints.contains(MenologyRow(2, 29)));
    EXPECT_FALSE(ChurchTextsOfDay(MakeDate(1900, 3, 12), curYear, shown).feastsSaints.contains(MenologyRow(2, 29)));
}

TEST_F(ChurchTextsTest, SearchMarks)
{
    struct Case {
        const char16_t *caption, *search, *marked;
    } cases[] = {
        {u"Великий пост", u"пост", u"Великий <пост>"},
        {u"Великий пост", u"ПОСТ", u"Великий <пост>"},
        {u"Строгий пост\rУспенский пост\r", u"пост", u"Строгий <пост>\rУспенский <пост>\r"},
        {u"Великий пост", u"   ", u"Великий пост"},
        {u"Великий пост", u" ", u"Великий пост"},
        {u"Великий пост", u"", u"Великий пост"},
        {u"Великий пост", u" пост ", u"Великий пост"},  // trimmed only to decide; searched as typed
        {u"Ёлка ёлка", u"ЁЛКА", u"<Ёлка> <ёлка>"},
        {u"a>b>c", u">", u"a<>>b<>>c"},
        {u"ab>cb>", u"b>", u"a<b>>c<b>>"},
        {u"Cуббота", u"cУББОТА", u"<Cуббота>"},
        // A letter-spaced eve, found by the word typed as usual, is marked as it is shown.
        {u"Н а в е ч е р и е  Б о г о я в л е н и я\r(Крещенский сочельник)\r", u"навечерие",
         u"<Н а в е ч е р и е>  Б о г о я в л е н и я\r(Крещенский сочельник)\r"},
        {u"Н а в е ч е р и е  Р о ж д е с т в а  Х р и с т о в а\r", u"НАВЕЧЕРИЕ РОЖДЕСТВА",
         u"<Н а в е ч е р и е  Р о ж д е с т в а>  Х р и с т о в а\r"},
        {u"Н а в е ч е р и е  Р о ж д е с т в а  Х р и с т о в а\r", u"Христова", 
         u"Н а в е ч е р и е  Р о ж д е с т в а  <Х р и с т о в а>\r"},
        {u"Н а в е ч е р и е  Б о г о я в л е н и я\r", u"в е ч", u"Н а <в е ч> е р и е  Б о г о я в л е н и я\r"},
        {u"Н а в е ч е р и е  Б о г о я в л е н и я\rНавечерие\r", u"навечерие",
         u"<Н а в е ч е р и е>  Б о г о я в л е н и я\r<Навечерие>\r"},
        {u"Мч. Гордия\rП р о с т о\r", u"гордия п", u"Мч. Гордия\rП р о с т о\r"},
        {u"а б\r", u"аб", u"а б\r"},  // two letters are not a spaced word
    };
    for (const Case& c : cases) EXPECT_EQ(MarkSearch(Q(c.caption), Q(c.search)), Q(c.marked)) << Q(c.search).toStdString();
}

}  // namespace

namespace {

// Every hit of the Orthodox day search lands on a day whose panel shows the fragment, also
// where the day view reads the day four years on.
TEST_F(ChurchTextsTest, SearchHitsLandOnDaysThatShowTheFragment)
{
    const char16_t* fragments[] = {u"Вселенская родительская", u"Поминовение усопших", u"Петров пост",
                                   u"Суббота перед", u"Димитриевская", u"Григория Паламы", u"Масленица"};
    for (int year : {1900, 2002, 2100, 50})
        for (Style style : {Style::Gregorian, Style::Julian})
            for (const char16_t* f : fragments) {
                shown = style;
                curYear = year;
                searchPos = -1;
                int hits = 0, last = -1;
                while (std::optional<SearchHit> hit = NextSearchHit(Q(f), Scope(), searchPos)) {
                    if (hit->offset <= last) break;  // started over
                    searchPos = int16_t(last = hit->offset);
                    ++hits;
                    const DateValue g = ClickedDate(year, MonthOf(hit->shown), DayOf(hit->shown), shown);
                    const ChurchDayTexts t = ChurchTextsOfDay(g, curYear, shown);
                    EXPECT_TRUE((t.feastsSaints + t.fasts).contains(Q(f)))
                        << year << (shown == Style::Gregorian ? " new " : " old ") << Q(f).toStdString() << " at " << hit->offset;
                }
                EXPECT_GT(hits, 0) << year << Q(f).toStdString();
            }
}

// The Julian 29 February of a Gregorian common century year is a day of the search like any
// other: Forgiveness Sunday of 2100 falls on it (14 March new style).
TEST_F(ChurchTextsTest, SearchReachesTheJulianLeapDayOfACommonCenturyYear)
{
    for (Style style : {Style::Gregorian, Style::Julian}) {
        shown = style;
        curYear = 2100;
        searchPos = -1;
        const std::optional<SearchHit> hit = NextSearchHit(QStringLiteral(u"Прощеное"), Scope(), searchPos);
        ASSERT_TRUE(hit) << (shown == Style::Gregorian ? "new" : "old");
        EXPECT_EQ(ClickedDate(2100, MonthOf(hit->shown), DayOf(hit->shown), shown), MakeDate(2100, 3, 14));
        if (shown == Style::Julian) {
            EXPECT_EQ(std::pair(MonthOf(hit->shown), DayOf(hit->shown)), std::pair(2, 29));
        }
    }
    // Every day of the Julian year is reached once, 29 February included.
    for (int year : {1900, 2100}) {
        shown = Style::Julian;
        curYear = year;
        searchPos = -1;
        std::set<std::pair<int, int>> days;
        int last = -1;
        while (std::optional<SearchHit> hit = NextSearchHit(QString(), Scope(), searchPos)) {
            if (hit->offset <= last) break;  // started over
            searchPos = int16_t(last = hit->offset);
            if (hit->offset < 366) days.insert({MonthOf(hit->shown), DayOf(hit->shown)});
        }
        EXPECT_EQ(days.size(), 366u) << year;
        EXPECT_TRUE(days.count({2, 29})) << year;
    }
}

// The eves are written with their letters spaced; the word typed as usual finds them.
TEST_F(ChurchTextsTest, SearchFindsTheLetterSpacedEves)
{
    shown = Style::Gregorian;
    curYear = 2026;
    searchPos = -1;
    std::vector<DateValue> shown;
    int last = -1;
    while (std::optional<SearchHit> hit = NextSearchHit(QStringLiteral(u"навечерие"), Scope(), searchPos)) {
        if (hit->offset <= last) break;  // started over
        searchPos = int16_t(last = hit->offset);
        shown.push_back(hit->shown);
    }
    // Julian 5 January and 24 December of 2026.
    EXPECT_EQ(shown, (std::vector<DateValue>{MakeDate(2026, 1, 18), MakeDate(2027, 1, 6)}));
}

// Read as plain Julian dates, the offsets of 1900 would put the Ecumenical Saturday one day
// early; the search finds the day the panel shows it on.
TEST_F(ChurchTextsTest, SearchOf1900FindsTheEcumenicalSaturdayWhereThePanelShowsIt)
{
    shown = Style::Gregorian;
    curYear = 1900;
    searchPos = -1;
    const std::optional<SearchHit> hit = NextSearchHit(QStringLiteral(u"Вселенская"), Scope(), searchPos);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->shown, MakeDate(1900, 2, 24));
}

}  // namespace
