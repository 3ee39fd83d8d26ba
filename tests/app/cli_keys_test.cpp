// The companion's JSON members: those that hold the window's texts stay as they were, and the
// members beside them carry the same data without Russian captions to parse.
#include <gtest/gtest.h>

#include <QDate>
#include <QJsonArray>
#include <QSet>

#include "calendar_oracle.h"
#include "church/menology.h"
#include "cli_support.h"
#include "day_table.h"

namespace {

// A member by its path: "sun.rise_time", "days.0.date".
QJsonValue At(const QJsonObject& o, const QString& path)
{
    QJsonValue v = o;
    for (const QString& part : path.split(u'.')) {
        bool index = false;
        const int i = part.toInt(&index);
        v = index ? v.toArray().at(i) : v.toObject().value(part);
    }
    return v;
}

using oracle::DayCount;

long long DayCountOf(bool julian, const QString& iso)
{
    const QStringList f = iso.split(u'-');
    return f.size() == 3 ? DayCount(julian, f[0].toLongLong(), f[1].toInt(), f[2].toInt()) : -1;
}

QStringList Lines(const QString& text)
{
    QStringList lines;
    for (const QString& l : text.split(u'\r'))
        if (!l.isEmpty()) lines << l;
    return lines;
}

QStringList Strings(const QJsonValue& v)
{
    QStringList l;
    for (const QJsonValue& e : v.toArray()) l << e.toString();
    return l;
}

// The table of days as the companion printed it before the added members: every old member
// must read the same, byte for byte. data/old_keys.txt was taken by running the requests of
// day_table.h with the fixture files through the companion of commit 5f2e190 built in this
// tree; when a text of the window changes on purpose, take it again the same way.
TEST(CliKeys, TheWindowsTextsAreAsTheyWere)
{
    QFile golden(QStringLiteral(DIRIREZUD_TEST_DATA "/old_keys.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = golden.readAll().split('\n');
    ScopedTempCwd plain, north;
    for (ScopedTempCwd* dir : {&plain, &north}) {
        QDir::setCurrent(dir->path());
        ASSERT_TRUE(WriteFixtureHolidays());
    }
    LocRecord rec;
    rec.Shyr_Gr = 68;
    rec.Shyr_Min = 58;
    ASSERT_TRUE(WriteFixturePlace(rec));  // in north, the current folder
    int compared = 0;
    for (const QByteArray& line : lines) {
        if (line.isEmpty()) continue;
        const qsizetype tab = line.indexOf('\t');
        ASSERT_GT(tab, 0);
        QStringList args = QString::fromUtf8(line.left(tab)).split(u' ');
        const bool isNorth = args.first() == QLatin1String("north");
        if (isNorth) args.removeFirst();
        const CliRun r = RunCli(args, (isNorth ? north : plain).path());
        ASSERT_EQ(r.code, 0) << line.left(tab).toStdString() << r.err.toStdString();
        // The cells of fast Wednesdays and Fridays carry a mark after the sun in their tool tips.
        const QByteArray out = WithoutAddedMembers(r.out).replace(QStringLiteral(u"; постный день").toUtf8(), "");
        EXPECT_EQ(out.toStdString(), line.mid(tab + 1).toStdString()) << line.left(tab).toStdString();
        ++compared;

        // The added members of a day agree with the texts beside them.
        if (args.first() != QLatin1String("day")) continue;
        const QJsonObject day = JsonOf(r.out);
        const QString where = args.join(u' ');
        const long long n = DayCountOf(false, day.value("gregorian").toString());
        EXPECT_EQ(DayCountOf(true, day.value("julian").toString()), n) << where.toStdString();
        EXPECT_EQ(day.value("weekday").toInt(), (n % 7) + 1) << where.toStdString();  // day 0 was a Monday
        const QJsonObject holidays = day.value("holidays").toObject();
        EXPECT_EQ(holidays.value("movable").toString() + holidays.value("fixed").toString(), day.value("holiday").toString());
        const QJsonObject church = day.value("church").toObject();
        EXPECT_EQ(Strings(church.value("feast_lines")) + Strings(church.value("saint_lines")),
                  Lines(church.value("feasts_saints").toString()))
            << where.toStdString();
        EXPECT_EQ(Strings(church.value("fast_lines")), Lines(church.value("fasts").toString())) << where.toStdString();
    }
    EXPECT_EQ(compared, 3 * int(std::size(kHolidayCases) + std::size(kPolarCases)));
}

QJsonArray Array(const QStringList& l)
{
    QJsonArray a;
    for (const QString& s : l) a.append(s);
    return a;
}

struct KeyCase {
    bool north;
    QStringList args;
    QList<std::pair<const char*, QJsonValue>> members;
};

TEST(CliKeys, TheAddedMembersOfATableOfDays)
{
    const QJsonValue null;
    const QList<std::pair<const char*, QJsonValue>> kAnnunciation = {
        {"julian", "2002-03-25"},
        {"gregorian", "2002-04-07"},
        {"weekday", 7},
        {"church.feast_lines", QJsonArray{QStringLiteral(u"БЛАГОВЕЩЕНИЕ ПРЕСВЯТОЙ БОГОРОДИЦЫ")}},
        {"church.saint_lines", Array(MenologyEntries(3, 25))},
        {"church.fast_lines", QJsonArray{QStringLiteral(u"Великий пост")}},
        {"holidays", QJsonObject{{"fixed", QStringLiteral(u"День здоровья")}, {"movable", QStringLiteral(u"День геолога")},
                                 {"red", false}}},
        {"holiday", QStringLiteral(u"День геологаДень здоровья")},
    };
    const KeyCase cases[] = {
        {false, {"day", "2002-01-01"},
         {{"julian", "2001-12-19"}, {"weekday", 2}, {"moon.quarter", 3},
          {"sun.rise_time", "08:28"}, {"sun.set_time", "15:58"}, {"sun.day_length", "07:30"}, {"sun.polar", null},
          {"holidays", QJsonObject{{"fixed", QStringLiteral(u"Новый год")}, {"movable", ""}, {"red", true}}},
          {"pascha", QJsonObject{{"orthodox", "2002-05-05"}, {"catholic", "2002-03-31"}}},
          {"eastern_year", QJsonObject{{"animal", QStringLiteral(u"Лошадь")}, {"element", QStringLiteral(u"Вода")},
                                       {"colour", QStringLiteral(u"Черный")}, {"chinese_name", QStringLiteral(u"Жень У")},
                                       {"starts", "2002-02-12"}}}}},
        {false, {"day", "2002-01-13"}, {{"moon.quarter", 0}, {"weekday", 7}, {"holidays.red", false}}},  // new moon
        {false, {"day", "2002-01-28"}, {{"moon.quarter", 0}}},                                          // full moon
        {false, {"day", "2002-01-21"}, {{"moon.quarter", 2}, {"julian", "2002-01-08"}}},
        {false, {"day", "2002-01-08"}, {{"moon.quarter", 4}}},
        {false, {"day", "2002-01-16"}, {{"moon.quarter", 1}}},
        {true, {"day", "2002-06-21"},
         {{"sun.polar", "day"}, {"sun.rise_time", null}, {"sun.set_time", null}, {"sun.day_length", null}}},
        {true, {"day", "2002-12-21"}, {{"sun.polar", "night"}, {"sun.rise_time", null}}},
        {true, {"day", "2002-06-08", "--julian"}, {{"sun.polar", "day"}, {"julian", "2002-06-08"}, {"gregorian", "2002-06-21"}}},
        // The years 1..99: the Julian calendar runs two days ahead before 1 March 100.
        {false, {"day", "50-3-10"},
         {{"julian", "0050-03-12"}, {"weekday", 4}, {"pascha.orthodox", "0050-03-27"}, {"eastern_year.starts", "0050-02-08"},
          {"eastern_year.animal", QStringLiteral(u"Собака")}}},
        {false, {"day", "50-3-10", "--julian"},
         {{"gregorian", "0050-03-08"}, {"julian", "0050-03-10"}, {"weekday", 2}, {"pascha.orthodox", "0050-03-29"},
          {"holidays.fixed", QStringLiteral(u"Международный женский день")}}},
        {false, {"day", "1-1-1", "--julian"}, {{"julian", "0001-01-01"}, {"gregorian", "0000-12-30"}, {"weekday", 6}}},
        {false, {"day", "1900-02-29", "--julian"},
         {{"julian", "1900-02-29"}, {"gregorian", "1900-03-13"}, {"weekday", 2}, {"pascha.orthodox", "1900-04-09"},
          {"eastern_year.starts", "1900-01-18"}}},
        {false, {"day", "1900-03-13"}, {{"julian", "1900-02-29"}, {"weekday", 2}}},
        {false, {"year", "2002", "--julian"},
         {{"pascha", QJsonObject{{"orthodox", "2002-04-22"}, {"catholic", "2002-03-18"}}}, {"eastern_year.starts", "2002-01-30"}}},
        {false, {"year", "1", "--julian"}, {{"pascha.orthodox", "0001-03-27"}, {"eastern_year.colour", QStringLiteral(u"Белый")}}},
        // The one old-style Eastern year that begins in the December before.
        {false, {"year", "2949", "--julian"}, {{"eastern_year.starts", "2948-12-31"}}},
        {false, {"month", "2002", "1"},
         {{"days.0", QJsonObject{{"date", "2002-01-01"}, {"weekday", 2}, {"red", true}, {"fast_day", true}, {"rise_time", "08:28"},
                                 {"set_time", "15:58"}, {"polar", null}}},
          {"days.6.red", true}, {"days.7.weekday", 2}, {"days.30.date", "2002-01-31"}, {"days.31", QJsonValue::Undefined},
          {"pascha.catholic", "2002-03-31"}}},
        {false, {"month", "1900", "2", "--julian"},
         {{"days.28.date", "1900-02-29"}, {"days.28.weekday", 2}, {"days.23.red", true}, {"days.29", QJsonValue::Undefined}}},
        {true, {"month", "2002", "6"}, {{"days.20.polar", "day"}, {"days.20.rise_time", null}}},
        {false, {"day", "2002-05-26"}, {{"holidays", QJsonObject{{"fixed", ""}, {"movable", QStringLiteral(u"День города")},
                                                                 {"red", false}}},
                                        {"grid.days.25.date", "2002-05-26"}}},
        // A feast, saints, a fast and both kinds of holiday on one day, in either style.
        {false, {"day", "2002-04-07"}, kAnnunciation},
        {false, {"day", "2002-03-25", "--julian"}, kAnnunciation},
        // The Julian 29 February 1900 reads the saints of its own row.
        {false, {"day", "1900-02-29", "--julian"},
         {{"church.saint_lines", Array(MenologyEntries(2, 29))}, {"church.feast_lines", QJsonArray{}}}},
        // Christmas: the feast alone, its menology row being empty, and Christmas-tide.
        {false, {"day", "2002-01-07"},
         {{"church.saint_lines", QJsonArray{}}, {"church.fast_lines", QJsonArray{QStringLiteral(u"Рождественские Святки")}}}},
    };
    ScopedTempCwd plain, north;
    for (ScopedTempCwd* dir : {&plain, &north}) {
        QDir::setCurrent(dir->path());
        ASSERT_TRUE(WriteFixtureHolidays());
        ASSERT_TRUE(WriteFeastDayHolidays());
    }
    LocRecord rec;
    rec.Shyr_Gr = 68;
    rec.Shyr_Min = 58;
    ASSERT_TRUE(WriteFixturePlace(rec));
    for (const KeyCase& c : cases) {
        const CliRun r = RunCli(c.args + QStringList{"--json"}, (c.north ? north : plain).path());
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QJsonObject o = JsonOf(r.out);
        for (const auto& [path, want] : c.members)
            EXPECT_EQ(At(o, QString::fromLatin1(path)), want) << c.args.join(' ').toStdString() << ": " << path;
    }
}

}  // namespace

namespace {

// Every Eastern name of the sixty-year cycle and every day's moon and sun read back from the
// window's texts: nothing comes out null that the window shows.
TEST(CliKeys, EveryTextIsReadBack)
{
    ScopedTempCwd cwd;
    for (const QStringList& style : {QStringList{}, QStringList{"--julian"}}) {
        const CliRun years = RunCli(QStringList{"year", "1", "--to", "120", "--json"} + style, cwd.path());
        ASSERT_EQ(years.code, 0);
        QSet<QString> names;
        for (const QByteArray& line : years.out.split('\n')) {
            if (line.isEmpty()) continue;
            const QJsonObject y = JsonOf(line);
            const QJsonObject e = y.value("eastern_year").toObject();
            ASSERT_FALSE(e.isEmpty()) << line.toStdString();
            names << e.value("colour").toString() + u' ' + e.value("animal").toString();
            const QDate starts = QDate::fromString(e.value("starts").toString(), Qt::ISODate);
            EXPECT_TRUE(starts.isValid()) << line.toStdString();
            for (const char* church : {"orthodox", "catholic"}) {
                const QDate p = QDate::fromString(At(y, QStringLiteral("pascha.") + church).toString(), Qt::ISODate);
                EXPECT_TRUE(p.isValid() && p.year() == y.value("year").toInt() && p.month() >= 3 && p.month() <= 5)
                    << line.toStdString();
            }
        }
        EXPECT_EQ(names.size(), 60);

        const CliRun days = RunCli(QStringList{"day", "2002-01-01", "--to", "2002-12-31", "--json", "--lat", "68:58"} + style,
                                   cwd.path());
        ASSERT_EQ(days.code, 0);
        int polar = 0;
        for (const QByteArray& line : days.out.split('\n')) {
            if (line.isEmpty()) continue;
            const QJsonObject d = JsonOf(line);
            EXPECT_TRUE(At(d, "moon.quarter").isDouble()) << line.toStdString();
            const bool isPolar = At(d, "sun.polar").isString();
            polar += isPolar;
            for (const char* t : {"sun.rise_time", "sun.set_time", "sun.day_length"})
                EXPECT_EQ(At(d, QString::fromLatin1(t)).isString(), !isPolar) << t << line.toStdString();
        }
        EXPECT_GT(polar, 60);
    }
}

}  // namespace
