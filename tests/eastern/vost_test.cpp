#include <gtest/gtest.h>

#include "core/calendar_state.h"
#include "eastern/vost.h"

namespace {

class VostTest : public ::testing::Test {
protected:
    // The displayed year and the style shown, as the main form passes them.
    int32_t curYear = 0;
    Style shown = Style::Gregorian;

    void Year(int year, Style style)
    {
        curYear = year;
        shown = style;
    }
};

std::string S(const QString& s) { return s.toStdString(); }
std::string S(const char16_t* s) { return QString::fromUtf16(s).toStdString(); }

TEST_F(VostTest, NamesAndStartOfTheYear)
{
    constexpr Style G = Style::Gregorian, J = Style::Julian;
    struct Case { int year; Style shown; const char16_t *name, *element, *chinese, *start; } cases[] = {
        {1984, G, u"Год Синей Мыши", u"Дерево", u"Цзя Цзы", u"2 февраля"},
        {2000, G, u"Год Белого Дракона", u"Металл", u"Гэн Чэнь", u"5 февраля"},
        {2002, G, u"Год Черной Лошади", u"Вода", u"Жень У", u"12 февраля"},
        {2004, G, u"Год Синей Обезьяны", u"Дерево", u"Цзя Шэнь", u"22 января"},  // first January new moon
        {2014, G, u"Год Синей Лошади", u"Дерево", u"Цзя У", u"30 января"},       // second January new moon
        {2015, G, u"Год Синей Овцы", u"Дерево", u"И Вэй", u"20 января"},         // value just above 20
        {1, G, u"Год Белой Курицы", u"Металл", u"Синь Ю", u"9 февраля"},
        {3000, G, u"Год Белой Обезьяны", u"Металл", u"Гэн Шэнь", u"27 января"},
        // The same new moon read as a Julian date.
        {2002, J, u"Год Черной Лошади", u"Вода", u"Жень У", u"30 января"},
        {2000, J, u"Год Белого Дракона", u"Металл", u"Гэн Чэнь", u"23 января"},
        // Searched among Julian dates, "after 20 January" would land on 17 February.
        {1900, J, u"Год Белой Мыши", u"Металл", u"Гэн Цзы", u"18 января"},
        {2949, J, u"Год Желтой Змеи", u"Земля", u"Цзи Сы", u"31 декабря"},  // Gregorian 20 January
        {1, J, u"Год Белой Курицы", u"Металл", u"Синь Ю", u"11 февраля"},
    };
    for (const Case& c : cases) {
        Year(c.year, c.shown);
        const VostTexts t = ShowVostTexts(c.year, c.shown);
        EXPECT_EQ(S(t.line0), S(c.name)) << c.year;
        const QString want = QStringLiteral(u"Стихия года - ") + QString::fromUtf16(c.element) + QStringLiteral(". \r")
                           + QStringLiteral(u"Китайское название - ") + QString::fromUtf16(c.chinese) + QStringLiteral(".\r")
                           + QStringLiteral(u"Год начинается  ") + QString::fromUtf16(c.start) + QStringLiteral(".");
        EXPECT_EQ(S(t.line1), S(want)) << c.year << (c.shown == G ? " new" : " old");
    }
}

TEST_F(VostTest, StartDayAtTheBoundariesOfFebruary)
{
    struct Case { int year; const char16_t* start; } cases[] = {
        {382, u"1 февраля"},  // January's second new moon just past the 31st, February's below 1
        {830, u"1 февраля"},  // no second January new moon
    };
    for (const Case& c : cases) {
        Year(c.year, Style::Gregorian);
        EXPECT_EQ(S(VostStartDay(curYear, shown)), S(c.start)) << c.year;
    }
}

TEST_F(VostTest, UsesTheMonthsOfTheNamedYear)
{
    // At start-up the year box runs before the grid has set February.
    Year(2026, Style::Gregorian);
    EXPECT_EQ(S(VostStartDay(curYear, shown)), S(u"16 февраля"));
}

TEST_F(VostTest, NameTables)
{
    EXPECT_EQ(S(VostName(1, 0)), S(u"Свиньи"));
    EXPECT_EQ(S(VostName(5, 11)), S(u"Сюй"));
    EXPECT_EQ(S(VostName(4, 9)), S(u"Жень"));
    EXPECT_EQ(S(VostName(2, 0)), S(u"Черно"));
    EXPECT_EQ(S(VostName(3, 5)), S(u"Земля"));
    // "И" and "У" are Cyrillic.
    EXPECT_EQ(VostName(4, 2), QString(QChar(0x0418)));
    EXPECT_EQ(VostName(5, 7), QString(QChar(0x0423)));
    for (auto [kind, index] : {std::pair{0, 1}, {6, 1}, {1, 12}, {5, 12}, {2, 10}, {3, 10}, {4, 10}})
        EXPECT_TRUE(VostName(uint8_t(kind), uint8_t(index)).isEmpty()) << kind << " " << index;
}

}  // namespace
