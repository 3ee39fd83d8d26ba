#include <gtest/gtest.h>

#include <libical/ical.h>

#include <QStringDecoder>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "calendar_oracle.h"
#include "church_week_table.h"
#include "export/ics.h"
#include "holidays/holiday_records.h"
#include "core/style_shift.h"
#include "forms/form_host.h"
#include "test_support.h"

namespace {

QByteArray Export(const IcsOptions& o, const ChurchSource& church)
{
    QByteArray out;
    WriteIcs(o, church, [&](const QByteArray& b) { out += b; });
    return out;
}

ChurchDay NoChurch(int64_t) { return {}; }

// Parses with libical; fails the test on any error the parser reports or any restriction broken.
icalcomponent* Parse(const QByteArray& text)
{
    icalcomponent* cal = icalparser_parse_string(text.constData());
    EXPECT_TRUE(cal);
    if (!cal) return nullptr;
    EXPECT_EQ(icalcomponent_isa(cal), ICAL_VCALENDAR_COMPONENT);
    EXPECT_TRUE(icalrestriction_check(cal));
    int errors = 0;
    for (icalcomponent* c = icalcomponent_get_first_component(cal, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(cal, ICAL_ANY_COMPONENT))
        errors += icalcomponent_count_errors(c);
    EXPECT_EQ(errors, 0) << text.left(2000).constData();
    return cal;
}

int64_t DayOfIcal(icaltimetype t) { return DayNumber(t.year, t.month, t.day); }

// The days of [from, to] on which the recurrence of the event with that UID falls, by libical.
std::set<int64_t> Occurrences(icalcomponent* cal, const char* uid, int64_t to)
{
    std::set<int64_t> days;
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        if (QByteArray(icalcomponent_get_uid(e)) != uid) continue;
        const icaltimetype start = icalcomponent_get_dtstart(e);
        icalproperty* rp = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY);
        if (!rp) {
            days.insert(DayOfIcal(start));
            continue;
        }
        icalrecur_iterator* it = icalrecur_iterator_new(icalproperty_get_rrule(rp), start);
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it)) {
            if (DayOfIcal(t) > to) break;
            days.insert(DayOfIcal(t));
        }
        icalrecur_iterator_free(it);
    }
    return days;
}

TEST(Ics, LinesAreEscapedAndFoldedAt75OctetsOnCharacterBoundaries)
{
    const QString text = QStringLiteral("Святых мучеников, исповедников; и праведных\\ ") + QString(60, QChar(u'ж')) +
                         QStringLiteral("\nвторая строка");
    const QByteArray line = IcsLine("DESCRIPTION", text);
    ASSERT_TRUE(line.endsWith("\r\n"));
    QByteArray unfolded;
    for (const QByteArray& physical : line.chopped(2).split('\n')) {
        const QByteArray p = physical.endsWith('\r') ? physical.chopped(1) : physical;
        EXPECT_LE(p.size(), 75);
        EXPECT_TRUE(QString::fromUtf8(p).toUtf8() == p) << "a character cut in two";
        unfolded += unfolded.isEmpty() ? p : p.mid(1);
    }
    EXPECT_EQ(QString::fromUtf8(unfolded),
              QStringLiteral("DESCRIPTION:Святых мучеников\\, исповедников\\; и праведных\\\\ ") + QString(60, QChar(u'ж')) +
                  QStringLiteral("\\nвторая строка"));
}

// The octets of each physical line of a folded content line; fails on a bare LF.
std::vector<QByteArray> PhysicalLines(const QByteArray& folded)
{
    std::vector<QByteArray> out;
    EXPECT_TRUE(folded.endsWith("\r\n"));
    for (const QByteArray& l : folded.chopped(2).split('\n')) {
        EXPECT_TRUE(out.empty() || out.back().endsWith('\r')) << "a bare line feed";
        if (!out.empty()) out.back().chop(1);
        out.push_back(l);
    }
    return out;
}

// The value of the line's property as libical reads it back, unescaped.
QString ReadBack(const QByteArray& line)
{
    const QByteArray cal = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//RU\r\nBEGIN:VEVENT\r\nUID:u\r\n"
                           "DTSTAMP:20261222T090000Z\r\nDTSTART;VALUE=DATE:20260101\r\n" + line +
                           "END:VEVENT\r\nEND:VCALENDAR\r\n";
    icalcomponent* c = Parse(cal);
    if (!c) return {};
    icalcomponent* e = icalcomponent_get_first_component(c, ICAL_VEVENT_COMPONENT);
    const QString value = e ? QString::fromUtf8(icalcomponent_get_description(e)) : QString();
    icalcomponent_free(c);
    return value;
}

// Hostile texts, each read back by libical as the text itself (less its CRs; Qt's encoder
// decides what a lone surrogate becomes), folded greedily: no physical line over 75 octets,
// none cut inside a character, none cut while the next character would still have fitted.
TEST(Ics, HostileTextsComeBackWhole)
{
    std::vector<QString> texts = {
        QStringLiteral(u"\\n is not a line break; \\\\, ;; ,,\\"),
        QStringLiteral(u"a\r\nb\rc\nd\n\n\r\r"),
        QStringLiteral(u"tab\there, bell\x07, escape\x1b, del\x7f, c1\u0085, nbsp\u00a0"),
        QStringLiteral(u"pairs 😀🎄 and 𝄞; a pair parted by a CR: \U0001F600 → \xD83D\r\xDE00"),
        QStringLiteral(u"lone: \xD83D then \xDE00, two lows \xDE00\xDE00, high at the end \xD83D"),
        QStringLiteral(u"noncharacters \uFFFE\uFFFF, replacement \uFFFD, BOM \uFEFF"),
    };
    // Every kind of character, one, two, three and four octets, escaped or not, at each place
    // around the fold of the first line and of the second.
    for (const QString& c : {QStringLiteral(u"ж"), QStringLiteral(u"€"), QStringLiteral(u"😀"), QStringLiteral(u";"),
                             QStringLiteral(u"\n"), QStringLiteral(u"x")})
        for (int pad = 55; pad <= 66; ++pad) {
            texts.push_back(QString(pad, u'a') + c + c + u'b');
            texts.push_back(QString(pad + 74, u'a') + c + c + c + u'b');
            texts.push_back(QString(pad / 2, u'ж') + c + QString(pad, u'€') + c);
        }
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray line = IcsLine("DESCRIPTION", text);
        const std::vector<QByteArray> lines = PhysicalLines(line);
        for (size_t i = 0; i < lines.size(); ++i) {
            const QByteArray& p = lines[i];
            EXPECT_LE(p.size(), 75);
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString decoded = utf8(p);
            EXPECT_FALSE(utf8.hasError()) << "a character cut in two: " << p.toHex().constData();
            EXPECT_EQ(i > 0, p.startsWith(' '));
            if (i + 1 < lines.size()) {
                // The next character's octets: a lead byte and its continuation bytes.
                const QByteArray& next = lines[i + 1];
                qsizetype k = 2;
                while (k < next.size() && (uchar(next[k]) & 0xC0) == 0x80) ++k;
                EXPECT_GT(p.size() + k - 1, 75) << "folded early";
            }
        }
        EXPECT_EQ(ReadBack(line), QString::fromUtf8(QString(text).remove(u'\r').toUtf8()));
    }
}

// A day's texts put together into its events, from hostile lines: each summary and description
// as libical reads it back equals the one written here from the rule.
TEST(Ics, ADaysTextsMakeItsEvents)
{
    const int64_t may5 = DayNumber(2002, 5, 5);
    const ChurchSource church = [&](int64_t n) {
        ChurchDay d;
        if (n == may5) {
            d.feasts = QStringLiteral(u"  Святой; мученик \r(в скобках)\r (и ещё)\r\n\r\nВЕЛИКИЙ, ПРАЗДНИК\\ (вербное)\rпоследний 😀");
            d.saints = QStringLiteral(u"Мученик, а\\б\r\nвторой\r");
            d.fasting = QStringLiteral(u"Пища; с маслом\nи вином");
        }
        return d;
    };
    const QString gregorian = QStringLiteral(u"5 мая 2002 г. по новому стилю (22 апреля 2002 г. по старому стилю)");
    const QString julian = QStringLiteral(u"22 апреля 2002 г. по старому стилю (5 мая 2002 г. по новому стилю)");
    const QString tail = QStringLiteral(u"\nПища; с маслом\nи вином");
    for (Style style : {Style::Gregorian, Style::Julian}) {
        SCOPED_TRACE(style == Style::Julian ? "julian" : "gregorian");
        const QString date = style == Style::Julian ? julian : gregorian;
        IcsOptions o;
        o.from = o.to = 2002;
        o.style = style;
        o.fasts = o.holidays = false;
        o.stamp = QStringLiteral("20261222T090000Z");
        icalcomponent* cal = Parse(Export(o, church));
        ASSERT_TRUE(cal);
        struct Seen {
            QString summary, description, categories;
            int64_t first, last;
        };
        std::map<QByteArray, Seen> events;
        for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
            const QByteArray uid = icalcomponent_get_uid(e);
            icalproperty* cat = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY);
            events[uid] = {QString::fromUtf8(icalcomponent_get_summary(e)), QString::fromUtf8(icalcomponent_get_description(e)),
                           cat ? QString::fromUtf8(icalproperty_get_categories(cat)) : QString(),
                           DayOfIcal(icalcomponent_get_dtstart(e)), DayOfIcal(icalcomponent_get_dtend(e)) - 1};
        }
        icalcomponent_free(cal);
        ASSERT_EQ(events.size(), 2u);
        const Seen& feast = events["feast-20020505@dirirezud"];
        EXPECT_EQ(feast.summary, QStringLiteral(u"ВЕЛИКИЙ, ПРАЗДНИК\\ (вербное)"));
        EXPECT_EQ(feast.description, date + QStringLiteral(u"\nВЕЛИКИЙ, ПРАЗДНИК\\ (вербное)\nСвятой; мученик (в скобках) (и ещё)\n"
                                                           u"последний 😀\nМученик, а\\б\nвторой") + tail);
        EXPECT_EQ(feast.categories, QStringLiteral(u"Церковный праздник"));
        const Seen& saints = events["saints-20020505@dirirezud"];
        EXPECT_EQ(saints.summary, QStringLiteral(u"Мученик, а\\б"));
        EXPECT_EQ(saints.description, date + QStringLiteral(u"\nМученик, а\\б\nвторой") + tail);
        EXPECT_EQ(saints.categories, QStringLiteral(u"Память святых"));
    }
}

// The description of the saints' event of 5 May 2002 whose saints' text is given, as libical reads it.
QString SaintsDescription(const QString& saints)
{
    const int64_t day = DayNumber(2002, 5, 5);
    IcsOptions o;
    o.from = o.to = 2002;
    o.feasts = o.fasts = o.holidays = false;
    o.stamp = QStringLiteral("20261222T090000Z");
    icalcomponent* cal = Parse(Export(o, [&](int64_t n) {
        ChurchDay d;
        if (n == day) d.saints = saints;
        return d;
    }));
    if (!cal) return {};
    icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT);
    EXPECT_TRUE(e);
    const QString text = e ? QString::fromUtf8(icalcomponent_get_description(e)) : QString();
    icalcomponent_free(cal);
    return text;
}

const QString kMay5 = QStringLiteral(u"5 мая 2002 г. по новому стилю (22 апреля 2002 г. по старому стилю)");

// Every character Qt counts as white space is trimmed from both ends of a line, and the
// characters just outside those ranges are kept.
TEST(Ics, EveryKindOfSpaceIsTrimmedFromALine)
{
    QString text, expected;
    auto add = [&](char16_t c, bool space) {
        const QString line = QStringLiteral(u"ж") + QString::number(int(c), 16);
        text += QChar(c) + line + QChar(c) + u'\r';
        expected += u'\n' + (space ? line : QChar(c) + line + QChar(c));
    };
    int spaces = 0;
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c == u'\r' || c == u'\n' || QChar::isSurrogate(c) || !QChar::isSpace(c)) continue;
        add(char16_t(c), true);
        ++spaces;
    }
    EXPECT_GT(spaces, 20);
    for (char16_t c : {u'!', u'~', u'\u00a1', u'\u167f', u'\u2010', u'\u3001'}) add(c, false);
    EXPECT_EQ(SaintsDescription(text), kMay5 + expected);
}

// CR, LF and CR LF each end a line wherever they fall, each line trimmed; empty lines are dropped.
TEST(Ics, LinesEndAtEachKindOfBreakAnywhere)
{
    const QString separators[] = {QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\n\n\r")};
    QString text, expected;
    for (int k = 0; k < 40; ++k) {
        const QString line = QString(k, QChar(u'ж')) + QString::number(k);
        text += u' ' + line + u' ' + separators[k % 4];
        expected += u'\n' + line;
    }
    EXPECT_EQ(SaintsDescription(text + QStringLiteral(u"последняя")), kMay5 + expected + QStringLiteral(u"\nпоследняя"));
}

// A period of the fast texts with hostile characters: its span, title, description and category.
TEST(Ics, AHostilePeriodIsOneEvent)
{
    const int64_t may5 = DayNumber(2002, 5, 5);
    const QString fast = QStringLiteral(u"Пост; особый, с\\"), week = QStringLiteral(u"Седмица, 😀");
    const ChurchSource church = [&](int64_t n) {
        ChurchDay d;
        if (n >= may5 && n <= may5 + 2) d.fasts = n == may5 ? fast + u'\r' + week : fast;
        return d;
    };
    IcsOptions o;
    o.from = o.to = 2002;
    o.holidays = false;
    o.stamp = QStringLiteral("20261222T090000Z");
    icalcomponent* cal = Parse(Export(o, church));
    ASSERT_TRUE(cal);
    std::map<QString, std::tuple<QByteArray, int64_t, int64_t, QString, QString>> events;
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        icalproperty* cat = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY);
        events[QString::fromUtf8(icalcomponent_get_summary(e))] = {
            QByteArray(icalcomponent_get_uid(e)).left(14), DayOfIcal(icalcomponent_get_dtstart(e)),
            DayOfIcal(icalcomponent_get_dtend(e)) - 1, QString::fromUtf8(icalcomponent_get_description(e)),
            cat ? QString::fromUtf8(icalproperty_get_categories(cat)) : QString()};
    }
    icalcomponent_free(cal);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[fast], std::tuple(QByteArray("fast-20020505-"), may5, may5 + 2,
                                       fast + QStringLiteral(u"\nс 5 мая 2002 г. по новому стилю (22 апреля 2002 г. по старому стилю)"
                                                             u"\nпо 7 мая 2002 г. по новому стилю (24 апреля 2002 г. по старому стилю)"),
                                       QStringLiteral(u"Пост")));
    EXPECT_EQ(events[week], std::tuple(QByteArray("fast-20020505-"), may5, may5,
                                       week + QStringLiteral(u"\nс 5 мая 2002 г. по новому стилю (22 апреля 2002 г. по старому стилю)"
                                                             u"\nпо 5 мая 2002 г. по новому стилю (22 апреля 2002 г. по старому стилю)"),
                                       QStringLiteral(u"Церковный период")));
}

class IcsHolidays : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenHolidayFiles());
        PrazConstRec leap = EmptyConstRec(60);
        leap.Text = QStringLiteral("День рождения в високосный год");
        ASSERT_TRUE(WritePrazConstRec(60, leap));
        PrazConstRec red = EmptyConstRec(8);
        red.RedDay = true;
        ASSERT_TRUE(WritePrazConstRec(8, red));
        PrazVarRec march = ReadPrazVar(3);
        march.Item[0] = {WeekdayOfMonth::Nth(2, 2), QStringLiteral("Встреча выпускников, второй вторник")};
        ASSERT_TRUE(WritePrazVarRec(3, march));
        PrazVarRec may = ReadPrazVar(5);
        may.Item[3] = {WeekdayOfMonth::Last(7), QStringLiteral("Последнее воскресенье мая")};
        ASSERT_TRUE(WritePrazVarRec(5, may));
    }
    void TearDown() override { CloseHolidayFiles(); }
    ScopedTempCwd cwd;
};

// Ten years of each recurrence, expanded by libical, fall exactly on the days whose holiday
// text the day view reads from the files.
TEST_F(IcsHolidays, RecurrencesFallOnTheDaysTheDayViewShows)
{
    IcsOptions o;
    o.from = 2021;
    o.to = 2030;
    o.stamp = QStringLiteral("20261222T090000Z");
    o.feasts = o.fasts = o.saints = false;
    const QByteArray text = Export(o, NoChurch);
    icalcomponent* cal = Parse(text);
    ASSERT_TRUE(cal);
    const int64_t first = DayNumber(2021, 1, 1), last = DayNumber(2030, 12, 31);
    struct Case {
        const char* uid;
        QString text;
    } cases[] = {
        {"holiday-fixed-0229@dirirezud", QStringLiteral("День рождения в високосный год")},
        {"holiday-movable-3-2TU@dirirezud", QStringLiteral("Встреча выпускников, второй вторник")},
        {"holiday-movable-5--1SU@dirirezud", QStringLiteral("Последнее воскресенье мая")},
    };
    // What the holiday page shows on each day, clicked in the window's own model.
    CloseHolidayFiles();
    std::map<int64_t, QString> page;
    {
        SetTodayClock([] { return MakeDate(2026, 12, 22); });
        FormHost host;
        FrmMainModel& f = host.frmMain;
        f.Form_Load();
        for (int y = 2021; y <= 2030; ++y) {
            for (int m = 1; m <= 12; ++m) {
                f.cboYear.select(y - 1);
                f.cboMonth.select(m - 1);
                for (int d = 1; d <= oracle::MonthLength(false, y, m); ++d) {
                    for (int i = 0; i < 37; ++i)
                        if (f.lblDay[i].caption == QString::number(d)) f.lblDay_Click(i);
                    page[DayNumber(y, m, d)] = f.txtPrazdnik.text;
                }
            }
        }
        f.Form_Unload();
        SetTodayClock(nullptr);
    }
    ASSERT_EQ(int64_t(page.size()), last - first + 1);
    for (const Case& c : cases) {
        std::set<int64_t> shown;
        for (const auto& [n, t] : page)
            if (t.contains(c.text)) shown.insert(n);
        EXPECT_EQ(Occurrences(cal, c.uid, last), shown) << c.uid;
        EXPECT_EQ(shown.size(), std::string(c.uid).find("0229") != std::string::npos ? 2u : 10u) << c.uid;
    }
    // The red day without a text: 8 January every year, marked as such.
    EXPECT_EQ(Occurrences(cal, "holiday-fixed-0108@dirirezud", last).size(), 10u);
    EXPECT_TRUE(text.contains("CATEGORIES:Праздник,Красный день\r\n"));
    // Two values, as another application reads them.
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        if (QByteArray(icalcomponent_get_uid(e)) != "holiday-fixed-0108@dirirezud") continue;
        std::set<QString> values;
        for (icalproperty* p = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY); p;
             p = icalcomponent_get_next_property(e, ICAL_CATEGORIES_PROPERTY))
            values.insert(QString::fromUtf8(icalproperty_get_categories(p)));
        EXPECT_EQ(values, (std::set<QString>{QStringLiteral("Праздник"), QStringLiteral("Красный день")}));
    }
    icalcomponent_free(cal);
}

// A year without 29 February holds no occurrence of a holiday of that day, also when the
// export begins in a Gregorian common century year.
TEST_F(IcsHolidays, TheLeapDayHolidayWaitsForALeapYear)
{
    IcsOptions o;
    o.from = 2100;
    o.to = 2104;
    o.stamp = QStringLiteral("20261222T090000Z");
    o.feasts = o.fasts = o.saints = false;
    icalcomponent* cal = Parse(Export(o, NoChurch));
    ASSERT_TRUE(cal);
    EXPECT_EQ(Occurrences(cal, "holiday-fixed-0229@dirirezud", DayNumber(2104, 12, 31)),
              (std::set<int64_t>{DayNumber(2104, 2, 29)}));
    // The first occurrence is the event's own start.
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT))
        if (QByteArray(icalcomponent_get_uid(e)) == "holiday-fixed-0229@dirirezud") {
            EXPECT_EQ(DayOfIcal(icalcomponent_get_dtstart(e)), DayNumber(2104, 2, 29));
        }
    icalcomponent_free(cal);
}

// Slots whose week or weekday byte is out of range (an older writer's, a damaged file's) name
// no day: they are left out, and the slot beside them is exported.
TEST_F(IcsHolidays, SlotsThatNameNoDayAreLeftOut)
{
    QByteArray june = QByteArray::fromHex("0600");
    for (const char* bytes : {"0902", "0003", "0200", "0208", "0306"})
        june += QByteArray::fromHex(bytes) + QByteArray::fromHex("0100") + "x";
    june.append(QByteArray(kVarRecLen - june.size(), '\0'));
    ASSERT_TRUE(WriteRecord(HolidayFiles::Var, 6, june));
    IcsOptions o;
    o.from = o.to = 2026;
    o.stamp = QStringLiteral("20261222T090000Z");
    o.feasts = o.fasts = o.saints = false;
    const QByteArray text = Export(o, NoChurch);
    icalcomponent* cal = Parse(text);
    ASSERT_TRUE(cal);
    std::set<QByteArray> uids;
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT))
        if (QByteArray(icalcomponent_get_uid(e)).startsWith("holiday-movable-6-")) uids.insert(icalcomponent_get_uid(e));
    EXPECT_EQ(uids, (std::set<QByteArray>{"holiday-movable-6-3SA@dirirezud"}));
    EXPECT_EQ(Occurrences(cal, "holiday-movable-6-3SA@dirirezud", DayNumber(2026, 12, 31)),
              (std::set<int64_t>{DayNumber(2026, 6, 20)}));  // the third Saturday of June 2026
    icalcomponent_free(cal);
}

TEST_F(IcsHolidays, AnExportAgainGivesTheSameEventsAndUids)
{
    IcsOptions o;
    o.from = 2002;
    o.to = 2003;
    o.moon = true;
    auto church = [](int64_t n) {
        ChurchDay d;
        if (n % 11 == 0) d.feasts = QStringLiteral("Праздник\rвторая строка\r");
        if (n % 13 == 0) d.saints = QStringLiteral("Свт. Николая");
        if (n % 40 < 20) d.fasts = QStringLiteral("Пост");
        return d;
    };
    o.stamp = QStringLiteral("20261222T090000Z");
    const QByteArray a = Export(o, church);
    o.stamp = QStringLiteral("20270101T000000Z");
    QByteArray b = Export(o, church);
    b.replace("DTSTAMP:20270101T000000Z", "DTSTAMP:20261222T090000Z");
    EXPECT_EQ(a, b);
    icalcomponent* cal = Parse(a);
    ASSERT_TRUE(cal);
    std::set<QByteArray> uids;
    int events = 0;
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT), ++events)
        uids.insert(icalcomponent_get_uid(e));
    EXPECT_EQ(int(uids.size()), events) << "every event has a UID of its own";
    // A fast of twenty days is one event spanning them, not twenty.
    const int64_t n0 = DayNumber(2002, 1, 1);
    int64_t start = n0;
    while (start % 40 != 0) ++start;
    const QByteArray uidPrefix = "fast-" + IcsDate(start) + "-";
    int spans = 0;
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        if (!QByteArray(icalcomponent_get_uid(e)).startsWith(uidPrefix)) continue;
        ++spans;
        EXPECT_EQ(DayOfIcal(icalcomponent_get_dtend(e)) - DayOfIcal(icalcomponent_get_dtstart(e)), 20);
    }
    EXPECT_EQ(spans, 1);
    icalcomponent_free(cal);
}

// The church texts that the export reads are those the day view shows, in either style.
TEST(IcsChurch, EveryDayReadsAsTheDayViewShowsIt)
{
    ScopedTempCwd cwd;
    SetTodayClock([] { return MakeDate(2026, 12, 22); });
    struct Shown {
        QString feastsSaints, fasts, week, fasting;
    };
    std::map<int64_t, Shown> view[2];
    for (int style = 0; style < 2; ++style) {
        FormHost host;
        FrmMainModel& f = host.frmMain;
        f.Form_Load();
        if (style == 1) f.menuJuly_Click();
        for (int y : {50, 1900, 1991, 2002, 2100}) {
            for (int m = 1; m <= 12; ++m) {
                f.cboYear.select(y - 1);
                f.cboMonth.select(m - 1);
                for (int d = 1; d <= oracle::MonthLength(style == 1, y, m); ++d) {
                    for (int i = 0; i < 37; ++i)
                        if (f.lblDay[i].caption == QString::number(d)) f.lblDay_Click(i);
                    const int64_t n = int64_t(std::floor(TrueDate(f.Selected())));
                    view[style][n] = {f.lblPravCal.caption, f.lblPravSv.caption, f.lblPravWeek.caption,
                                      f.lblPravFood.caption};
                }
            }
        }
        f.Form_Unload();
    }
    SetTodayClock(nullptr);
    int failures = 0, compared = 0;
    DayViewChurch church;
    for (int style = 0; style < 2; ++style) {
        for (const auto& [n, shown] : view[style]) {
            const ChurchDay d = church(n);
            ++compared;
            if ((d.feasts + d.saints != shown.feastsSaints || d.fasts != shown.fasts || d.week != shown.week
                 || d.fasting != shown.fasting)
                && ++failures <= 10)
                ADD_FAILURE() << (style ? "J " : "G ") << IcsDate(n).constData() << ": "
                              << (d.feasts + d.saints).toStdString() << " | " << shown.feastsSaints.toStdString();
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(compared, 2 * 5 * 365);
}

TEST(IcsChurch, TheFeastsOfEveryDayAndTheFastsOf2002AsSpans)
{
    ScopedTempCwd cwd;
    ASSERT_TRUE(OpenHolidayFiles());
    IcsOptions o;
    o.from = o.to = 2002;
    o.stamp = QStringLiteral("20261222T090000Z");
    o.saints = o.holidays = false;
    QByteArray text;
    {
        DayViewChurch church;
        WriteIcs(o, [&](int64_t n) { return church(n); }, [&](const QByteArray& b) { text += b; });
    }
    icalcomponent* cal = Parse(text);
    ASSERT_TRUE(cal);
    std::map<int64_t, QString> feastSummary;
    std::map<QString, std::pair<int64_t, int64_t>> spans;  // fast line -> [first, last] of its span in the autumn
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        const QByteArray uid = icalcomponent_get_uid(e);
        const int64_t first = DayOfIcal(icalcomponent_get_dtstart(e));
        const int64_t last = DayOfIcal(icalcomponent_get_dtend(e)) - 1;
        const QString summary = QString::fromUtf8(icalcomponent_get_summary(e));
        if (uid.startsWith("feast-")) {
            EXPECT_EQ(first, last);
            EXPECT_FALSE(feastSummary.count(first)) << "two feast events on one day";
            feastSummary[first] = summary;
        } else if (uid.startsWith("fast-")) {
            if (!spans.count(summary) || first > spans[summary].first) spans[summary] = {first, last};
        }
    }
    {
        DayViewChurch church;
        for (int64_t n = DayNumber(2002, 1, 1); n <= DayNumber(2002, 12, 31); ++n) {
            // The title: the first line in capitals (a great feast), else the first line; a
            // bracketed line is joined to the one above it.
            const QStringList lines = church(n).feasts.split(u'\r', Qt::SkipEmptyParts);
            QString title = lines.value(0);
            for (const QString& l : lines)
                if (!l.startsWith(u'(') && l == l.toUpper()) {
                    title = l;
                    break;
                }
            if (title.isEmpty()) EXPECT_FALSE(feastSummary.count(n)) << IcsDate(n).constData();
            else EXPECT_TRUE(feastSummary[n].startsWith(title)) << IcsDate(n).constData();
        }
    }
    const struct {
        const char16_t* line;
        int m1, d1, m2, d2;
    } fasts[] = {
        {u"Неделя о мытаре и фарисее", 2, 24, 2, 24}, {u"Масленица", 3, 11, 3, 16},
        {u"Великий пост", 3, 18, 4, 28},             {u"Петров пост", 7, 1, 7, 11},
        {u"Успенский пост", 8, 14, 8, 27},           {u"Рождественский пост", 11, 28, 13, 5},
    };
    for (const auto& f : fasts) {
        const QString line = QString::fromUtf16(f.line);
        ASSERT_TRUE(spans.count(line)) << line.toStdString();
        EXPECT_EQ(spans[line].first, DayNumber(2002, f.m1, f.d1)) << line.toStdString();
        // Month 13: January of the next year, past the end of the export.
        const int64_t last = f.m2 == 13 ? DayNumber(2003, 1, f.d2) : DayNumber(2002, f.m2, f.d2);
        EXPECT_EQ(spans[line].second, last) << line.toStdString();
    }
    icalcomponent_free(cal);
    CloseHolidayFiles();
}

// Each fast day as an event of its own, and the fasting line at the end of each day's
// description; the days and lines worked out by hand from the rules (Pascha 2027: 2 May).
TEST(IcsChurch, FastDaysOf2027)
{
    ScopedTempCwd cwd;
    ASSERT_TRUE(OpenHolidayFiles());
    IcsOptions o;
    o.from = o.to = 2027;
    o.stamp = QStringLiteral("20261222T090000Z");
    o.fasts = o.holidays = false;
    o.fasting = true;
    QByteArray text;
    {
        DayViewChurch church;
        WriteIcs(o, [&](int64_t n) { return church(n); }, [&](const QByteArray& b) { text += b; });
    }
    icalcomponent* cal = Parse(text);
    ASSERT_TRUE(cal);
    std::map<int64_t, QString> fasting, saintsDescription;
    for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
        const QByteArray uid = icalcomponent_get_uid(e);
        const int64_t first = DayOfIcal(icalcomponent_get_dtstart(e));
        if (uid.startsWith("fasting-")) {
            EXPECT_EQ(DayOfIcal(icalcomponent_get_dtend(e)), first + 1);
            fasting[first] = QString::fromUtf8(icalcomponent_get_summary(e));
            icalproperty* cat = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY);
            ASSERT_TRUE(cat);
            EXPECT_EQ(QString::fromUtf8(icalproperty_get_categories(cat)), QStringLiteral(u"Постный день"));
        } else if (uid.startsWith("saints-")) {
            saintsDescription[first] = QString::fromUtf8(icalcomponent_get_description(e));
        }
    }
    const struct {
        int m, d;
        const char16_t* line;  // null: not a fast day
    } days[] = {
        {1, 6, u"Рождественский пост: пища с растительным маслом"},
        {1, 7, nullptr},
        {1, 18, u"Постный день — пища с растительным маслом"},
        {2, 19, u"Постный день — разрешается рыба"},
        {2, 24, nullptr},
        {3, 10, nullptr},
        {3, 15, u"Великий пост: полное воздержание от пищи"},
        {4, 30, u"Великий пост: воздержание от пищи до выноса Плащаницы"},
        {5, 2, nullptr},
        {7, 12, nullptr},
        {10, 7, nullptr},
        {10, 8, u"Постный день — горячая пища без масла"},
    };
    for (const auto& d : days) {
        const int64_t n = DayNumber(2027, d.m, d.d);
        SCOPED_TRACE(IcsDate(n).constData());
        if (!d.line) {
            EXPECT_FALSE(fasting.count(n));
            continue;
        }
        ASSERT_TRUE(fasting.count(n));
        EXPECT_EQ(fasting[n], QString::fromUtf16(d.line));
        EXPECT_TRUE(saintsDescription[n].endsWith(u'\n' + QString::fromUtf16(d.line)));
    }
    // March: the Wednesday and Friday of the meat-fare week, then Great Lent from the 15th.
    int march = 0;
    for (const auto& [n, line] : fasting) march += n >= DayNumber(2027, 3, 1) && n <= DayNumber(2027, 3, 31);
    EXPECT_EQ(march, 2 + 17);
    // A day that is no fast day still ends its description with its line where it has one.
    EXPECT_TRUE(saintsDescription[DayNumber(2027, 3, 10)].endsWith(QStringLiteral(u"\nСырная седмица — исключается мясо")));
    icalcomponent_free(cal);
    CloseHolidayFiles();
}

// The hand-worked table as the export reads it.
TEST(IcsChurch, TheTableOfDays)
{
    DayViewChurch church;
    for (const week_table::Row& r : week_table::kRows) {
        const ChurchDay d = church(DayNumber(r.y, r.m, r.d));
        EXPECT_EQ(d.week, QString::fromUtf16(r.week)) << r.y << '-' << r.m << '-' << r.d;
        EXPECT_EQ(d.fasting, QString::fromUtf16(r.fasting)) << r.y << '-' << r.m << '-' << r.d;
        EXPECT_EQ(d.fastDay, r.fastDay) << r.y << '-' << r.m << '-' << r.d;
    }
}

}  // namespace

namespace {

// Two years exported apart, as a user would bring them into another application.
class IcsTwoYears : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ScopedTempCwd cwd;
        ASSERT_TRUE(OpenHolidayFiles());
        for (int y : {2026, 2027}) {
            IcsOptions o;
            o.from = o.to = y;
            o.stamp = QStringLiteral("20261222T090000Z");
            o.holidays = false;
            DayViewChurch church;
            WriteIcs(o, [&](int64_t n) { return church(n); }, [&](const QByteArray& b) { files[y] += b; });
        }
        CloseHolidayFiles();
    }
    static std::map<int, QByteArray> files;
    struct Event {
        QByteArray uid;
        int64_t first, last;
        QString summary;
    };
    static std::vector<Event> Events(const QByteArray& text)
    {
        std::vector<Event> out;
        icalcomponent* cal = Parse(text);
        if (!cal) return out;
        for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
             e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT))
            out.push_back({icalcomponent_get_uid(e), DayOfIcal(icalcomponent_get_dtstart(e)),
                           DayOfIcal(icalcomponent_get_dtend(e)) - 1, QString::fromUtf8(icalcomponent_get_summary(e))});
        icalcomponent_free(cal);
        return out;
    }
};
std::map<int, QByteArray> IcsTwoYears::files;

// Every line of a whole year: at most 75 octets, and every piece of a folded line whole UTF-8.
TEST_F(IcsTwoYears, EveryLineIsFoldedWithinSeventyFiveOctetsBetweenCharacters)
{
    const QByteArray& text = files[2026];
    ASSERT_TRUE(text.endsWith("\r\n"));
    int lines = 0, folded = 0;
    for (const QByteArray& l : text.chopped(1).split('\n')) {
        ASSERT_TRUE(l.endsWith('\r')) << "a bare line feed";
        const QByteArray p = l.chopped(1);
        ++lines;
        folded += p.startsWith(' ');
        EXPECT_LE(p.size(), 75) << p.constData();
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(p);
        (void)decoded;
        EXPECT_FALSE(utf8.hasError()) << "a character cut in two: " << p.toHex().constData();
    }
    EXPECT_GT(folded, 1000);
    EXPECT_GT(lines, 5000);
}

// A day's feast event is titled by its great feast, the one written in capitals.
TEST_F(IcsTwoYears, AGreatFeastTitlesItsDay)
{
    std::map<int64_t, QString> titles;
    for (const Event& e : Events(files[2026]))
        if (e.uid.startsWith("feast-")) titles[e.first] = e.summary;
    // Annunciation on Great Tuesday; Lazarus Saturday and the Exaltation with its strict fast.
    EXPECT_EQ(titles[DayNumber(2026, 4, 7)], QStringLiteral(u"БЛАГОВЕЩЕНИЕ ПРЕСВЯТОЙ БОГОРОДИЦЫ"));
    EXPECT_EQ(titles[DayNumber(2026, 4, 4)], QStringLiteral(u"Лазарева суббота"));
    EXPECT_EQ(titles[DayNumber(2026, 9, 27)], QStringLiteral(u"ВОЗДВИЖЕНИЕ ЧЕСТНОГО И ЖИВОТВОРЯЩЕГО КРЕСТА ГОСПОДНЯ"));
}

// A fast crossing the end of a year is written whole in both files, with one UID: imported
// together they give one event.
TEST_F(IcsTwoYears, AFastAcrossTheYearEndIsOneEvent)
{
    std::map<QByteArray, std::pair<int64_t, int64_t>> nativity;
    int events = 0;
    for (int y : {2026, 2027})
        for (const Event& e : Events(files[y]))
            if (e.summary == QStringLiteral(u"Рождественский пост") && e.last >= DayNumber(2026, 11, 1)
                && e.first <= DayNumber(2027, 2, 1)) {
                ++events;
                nativity[e.uid] = {e.first, e.last};
            }
    EXPECT_EQ(events, 2);
    ASSERT_EQ(nativity.size(), 1u);
    EXPECT_EQ(nativity.begin()->second, std::pair(DayNumber(2026, 11, 28), DayNumber(2027, 1, 5)));
    // The Petrov fast ends on the eve of Sts Peter and Paul.
    bool petrov = false;
    for (const Event& e : Events(files[2026]))
        if (e.summary == QStringLiteral(u"Петров пост")) {
            petrov = true;
            EXPECT_EQ(e.last, DayNumber(2026, 7, 11));
        }
    EXPECT_TRUE(petrov);
}

}  // namespace
