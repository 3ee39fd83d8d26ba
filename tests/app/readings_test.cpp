// The values the companion reads back from the window's captions, and the shapes it refuses.
#include <gtest/gtest.h>

#include "cli/place.h"
#include "cli/readings.h"

namespace {

std::string Clock(const std::optional<ClockTime>& t)
{
    return t ? std::to_string(t->hour) + ":" + std::to_string(t->minute) : "none";
}

std::string Date(const std::optional<YearMonthDay>& d)
{
    return d ? std::to_string(d->year) + "-" + std::to_string(d->month) + "-" + std::to_string(d->day) : "none";
}

TEST(Readings, SunLinesAndTooltips)
{
    const struct {
        const char16_t* text;
        const char* line;     // read as a sun line of the day view
        const char* tooltip;  // read as a day cell's tool tip: rise/set
    } cases[] = {
        {u"Восход  8 : 20", "8:20", "none"},
        {u"Долгота дня 17 : 05", "17:5", "none"},
        {u"Восход 108 : 20\n", "108:20", "none"},  // one final line feed is allowed
        {u"Восход 8 : 20\n\n", "none", "none"},
        {u"Восход 8 : 2", "none", "none"},
        {u"Восход 8 : 205", "none", "none"},
        {u"Восход 8: 20", "none", "none"},
        {u"Восход \u0668 : 20", "none", "none"},  // digits of other scripts are not read
        {u"Солнце: восход -  8:28; заход - 15:58", "none", "8:28/15:58"},
        {u"Солнце: восход - 10:05; заход -  9:00\n", "none", "10:5/9:0"},
        {u"Солнце: восход -8:28; заход - 15:58", "none", "none"},
        {u"Солнце: восход -  8:28; заход - 15:58.", "none", "none"},
        {u"Солнце: восход -  8:28;  заход - 15:58", "none", "none"},
        {u"Солнце: восход -  8:2; заход - 15:58", "none", "none"},
        {u"восход - 1:00 восход -  8:28; заход - 15:58", "none", "8:28/15:58"},
        // The grid's opening with a lead that reads as no time, and a later one that does.
        {u"Солнце: восход - x; восход -  8:28; заход - 15:58", "none", "8:28/15:58"},
        {u"Солнце: восход -  8:28; заход - 15:58; постный день", "none", "8:28/15:58"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const SunReading line = SunOfLines(text, text, text);
        EXPECT_EQ(Clock(line.rise), c.line) << text.toStdString();
        EXPECT_EQ(Clock(line.length), c.line) << text.toStdString();
        const SunReading tip = SunOfTooltip(text);
        const std::string both = tip.rise ? Clock(tip.rise) + "/" + Clock(tip.set) : "none";
        EXPECT_EQ(both, c.tooltip) << text.toStdString();
    }
    EXPECT_EQ(SunOfLines(QStringLiteral(u" Полярный"), QStringLiteral(u"     день"), {}).polar, QStringLiteral("day"));
    EXPECT_EQ(SunOfTooltip(QStringLiteral(u"Полярная ночь")).polar, QStringLiteral("night"));
    EXPECT_EQ(SunOfTooltip(QStringLiteral(u"Полярный день; постный день")).polar, QStringLiteral("day"));
}

TEST(Readings, PaschaAndEasternYear)
{
    const struct {
        const char16_t* caption;
        const char* date;
    } pascha[] = {
        {u"Православная - 12 апреля", "2026-4-12"},
        {u"Католическая  - 5 апреля\n", "2026-4-5"},
        {u"Православная - 12 апреля ", "none"},
        {u"Православная - 12 Апреля", "none"},
        {u"Православная -12 апреля", "none"},
        {u"Православная - 12  апреля", "none"},
        {u"Православная - 1x2 апреля", "none"},
        {u"- 3 мая", "2026-5-3"},
    };
    for (const auto& c : pascha)
        EXPECT_EQ(Date(PaschaOfCaption(QString::fromUtf16(c.caption), 2026)), c.date) << QString::fromUtf16(c.caption).toStdString();

    const QString head = QStringLiteral(u"Год Красной Лошади");
    const QString body = QStringLiteral(u"Стихия года - Огонь. \rКитайское название - Бин У.\rГод начинается  16 февраля.");
    const std::optional<EasternYear> e = EasternYearOf({head, body}, 2026);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->animal, QStringLiteral(u"Лошадь"));
    EXPECT_EQ(e->colour, QStringLiteral(u"Красный"));
    EXPECT_EQ(e->element, QStringLiteral(u"Огонь"));
    EXPECT_EQ(e->chineseName, QStringLiteral(u"Бин У"));
    EXPECT_EQ(Date(e->starts), "2026-2-16");
    // In the old style the year may begin in the December before.
    QString december = body;
    december.replace(QStringLiteral(u"16 февраля"), QStringLiteral(u"29 декабря"));
    EXPECT_EQ(Date(EasternYearOf({head, december}, 2026)->starts), "2025-12-29");
    QString noDay = body;
    noDay.replace(QStringLiteral(u"16 февраля."), QStringLiteral(u"16 февраля"));
    EXPECT_EQ(Date(EasternYearOf({head, noDay}, 2026)->starts), "none");
    EXPECT_FALSE(EasternYearOf({QStringLiteral(u"Год  Красной Лошади"), body}, 2026));
    EXPECT_FALSE(EasternYearOf({QStringLiteral(u"Год Красной Лошади Огня"), body}, 2026));
    EXPECT_FALSE(EasternYearOf({head, QStringLiteral(u"Стихия года - .Китайское название - Бин У.")}, 2026));
}

TEST(Readings, TextLinesDropEmptyLines)
{
    EXPECT_EQ(TextLines(QStringLiteral("\r\na\r\r\nb c\n")), (QStringList{QStringLiteral("a"), QStringLiteral("b c")}));
    EXPECT_TRUE(TextLines(QStringLiteral("\r\n\n")).isEmpty());
}

TEST(Readings, AnglesOfTheCommandLine)
{
    const struct {
        const char16_t* text;
        int maxDeg;
        const char* angle;
    } cases[] = {
        {u"53:53", 90, "53 53"}, {u"-33:52", 90, "-33 52"}, {u"+5:07", 90, "5 7"}, {u"-0:00", 90, "0 0"},
        {u"180:00", 180, "180 0"}, {u"007:5", 180, "7 5"},  {u"12:30\n", 90, "12 30"},
        {u"-0:30", 90, "none"},   {u"90:01", 90, "none"},  {u"1000:00", 180, "none"}, {u"12:300", 90, "none"},
        {u"12:", 90, "none"},     {u":30", 90, "none"},    {u"12 :30", 90, "none"},   {u"\u0661\u0662:30", 90, "none"},
        {u"+-12:30", 90, "none"}, {u"12:30 ", 90, "none"},
    };
    for (const auto& c : cases) {
        const std::optional<Angle> a = ParseAngle(QString::fromUtf16(c.text), c.maxDeg);
        const std::string got = a ? std::string(a->negative ? "-" : "") + std::to_string(a->deg) + " " + std::to_string(a->min) : "none";
        EXPECT_EQ(got, c.angle) << QString::fromUtf16(c.text).toStdString();
    }
}

}  // namespace
