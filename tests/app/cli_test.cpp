// The companion's command line, as a script sees it: exit status, standard output and error.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

#include "cli_support.h"

namespace {

class Cli : public ::testing::Test {
protected:
    CliRun Run(const QStringList& args) { return RunCli(args, cwd.path()); }
    // Standard output of a run that must succeed.
    QByteArray Out(const QStringList& args)
    {
        const CliRun r = Run(args);
        EXPECT_EQ(r.code, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        return r.out;
    }
    QJsonObject Json(const QStringList& args) { return JsonOf(Out(args + QStringList{"--json"})); }
    QStringList FilesHere() const { return QDir(cwd.path()).entryList(QDir::Files); }

    ScopedTempCwd cwd;
};

TEST_F(Cli, BadInputIsRefusedWithOneLineAndStatus2)
{
    const QStringList cases[] = {
        {},
        {"week"},
        {"--json"},
        {"day"},
        {"day", "2002-02-30"},
        {"day", "2002-02-29"},
        {"day", "2002-02-29", "--julian"},
        {"day", "1900-02-29"},  // Gregorian 1900 is a common year
        {"day", "2002-13-01"},
        {"day", "2002-1"},
        {"day", "0-1-1"},
        {"day", "3001-1-1"},
        {"day", "2002-1-x"},
        {"day", "2002-1-2", "--to", "2002-1-1"},
        {"day", "2002-1-2", "--to", "2002-02"},
        {"day", "2002-1-2", "--frobnicate"},
        {"day", "2002-1-2", "-x"},
        {"day", "2002-1-2", "2002-1-3"},
        {"day", "2002-1-2", "--json", "--json"},
        {"day", "2002-1-2", "--year", "2002"},
        {"day", "2002-1-2", "--json=yes"},
        {"month", "2002"},
        {"month", "2002", "0"},
        {"month", "2002", "12", "--to", "2002-11"},
        {"year", "2002", "--to", "2001"},
        {"year", "2002", "--holidays"},
        {"year", "2002", "--lat", "53:53"},
        {"sun", "2002", "--julian"},
        {"sun", "2002", "--to", "2003"},
        {"search"},
        {"search", "пост", "--year"},
        {"search", "пост", "--year", "3001"},
        {"search", "пост", "--to", "2002"},
        {"today", "2002-1-1"},
        {"today", "--lat", "-0:30"},
        {"today", "--lat", "90:10"},
        {"today", "--lat", "53:60"},
        {"today", "--lat", "91:00"},
        {"today", "--lat", "north"},
        {"today", "--lat", "53"},
        {"today", "--lon", "-0:30"},
        {"today", "--lon", "181:00"},
        {"today", "--lon", "180:01"},
        {"today", "--zone", "25"},
        {"today", "--zone", "-13"},
        {"today", "--zone", "+15"},
        {"today", "--zone", "+"},
        {"today", "--zone", "3h"},
        {"today", "--summer", "yes"},
        {"today", "--summer"},
        {"month", "5", "12"},  // either could be the month
        {"month", "2002", "13"},
        {"month", "13", "2002"},
        {"month", "декабрь", "январь"},
        {"month", "де", "2002"},
        {"month", "2002", "x"},
        {"month", "декабрь", "-5"},
        {"year", "-5"},
        {"year", "2002", "--grid", "--json"},
        {"sun", "2002", "--grid"},
        {"day", "2002-1-1", "--no-color"},
    };
    for (const QStringList& args : cases) {
        const CliRun r = Run(args);
        const std::string what = args.join(' ').toStdString();
        EXPECT_EQ(r.code, 2) << what;
        EXPECT_TRUE(r.out.isEmpty()) << what;
        EXPECT_TRUE(r.err.startsWith("dirirezud-cli: ")) << what << ": " << r.err.toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << what;
        // In Russian.
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QRegularExpression(QStringLiteral("[а-я]")))) << what;
    }
}

TEST_F(Cli, DatesThatExistInTheirStyleAreAccepted)
{
    for (const QStringList& args : {QStringList{"day", "1900-02-29", "--julian"}, {"day", "2100-02-29", "--julian"},
                                    {"day", "2000-02-29"}, {"day", "4-2-29"}, {"day", "1-1-1"}, {"day", "3000-12-31", "--julian"}})
        EXPECT_EQ(Run(args).code, 0) << args.join(' ').toStdString();
    EXPECT_EQ(Out({"day", "50-3-10", "--json"}), Out({"day", "0050-03-10", "--json"}));
    EXPECT_EQ(Json({"day", "50-3-10"}).value("date").toString(), "0050-03-10");
    EXPECT_EQ(Json({"day", "1-1-1", "--julian"}).value("gregorian").toString(), "0000-12-30");
    EXPECT_EQ(Json({"month", "007", "02"}).value("year").toInt(), 7);
}

TEST_F(Cli, DatesAsPeopleWriteThem)
{
    EXPECT_EQ(Out({"day", "25.12.2026", "--json"}), Out({"day", "2026-12-25", "--json"}));
    EXPECT_EQ(Out({"day", "7.1.2002", "--julian", "--json"}), Out({"day", "2002-01-07", "--julian", "--json"}));
    EXPECT_EQ(Out({"day", "1.1.2002", "--to", "03.01.2002", "--json"}), Out({"day", "2002-1-1", "--to", "2002-1-3", "--json"}));
    EXPECT_EQ(Out({"month", "2002", "1", "--to", "03.2002", "--json"}), Out({"month", "2002", "1", "--to", "2002-03", "--json"}));
    // Without its year, the day is of this year.
    const QDate today = QDate::currentDate();
    const QByteArray dayOnly = Out({"day", "28.02", "--json"});
    if (QDate::currentDate() == today) {
        EXPECT_EQ(JsonOf(dayOnly).value("date").toString(), QStringLiteral("%1-02-28").arg(today.year(), 4, 10, QChar(u'0')));
    }
    EXPECT_EQ(Run({"day", "29.02.2002"}).code, 2);
    EXPECT_EQ(Run({"day", "1.2.3.4"}).code, 2);
    EXPECT_EQ(Run({"day", "..2002"}).code, 2);
}

TEST_F(Cli, HelpAndVersion)
{
    const QByteArray usage = Out({"--help"});
    for (const char* word : {"day", "month", "year", "sun", "search", "today", "--lat", "--grid", "--no-color", "--version"})
        EXPECT_TRUE(usage.contains(word)) << word;
    for (const QStringList& args : {QStringList{"help"}, {"-h"}, {"day", "--help"}, {"month", "-h"}, {"help", "month"},
                                    {"ics", "--help"}, {"ics", "2026", "-h"}})
        EXPECT_EQ(Out(args), usage) << args.join(' ').toStdString();
    EXPECT_EQ(Out({"--version"}), "dirirezud-cli " DIRIREZUD_PROJECT_VERSION "\n");  // the version the build sets
    // After "--" they are arguments, not options.
    EXPECT_EQ(Run({"search", "--", "--help"}).code, 1);
}

TEST_F(Cli, MessagesSayWhatIsAllowed)
{
    const struct {
        QStringList args;
        const char16_t* message;
    } cases[] = {
        {{"year", "-5"}, u"год «-5» вне диапазона 1..3000"},
        {{"year", "two"}, u"год «two» — не число: нужно 1..3000"},
        {{"day", "2002-02-29"}, u"даты «2002-02-29» нет в григорианском календаре: в феврале 2002 года дни 1..28"},
        {{"day", "1900-02-30", "--julian"}, u"даты «1900-02-30» нет в юлианском календаре: в феврале 1900 года дни 1..29"},
        {{"day", "2002-1-2", "2002-1-3"}, u"лишний аргумент «2002-1-3»: команде day нужно только: дата Г-М-Д или ДД.ММ.ГГГГ"},
        {{"day", "25-12"}, u"непонятно, что за дата «25-12»: нужно Г-М-Д (2026-12-25) или ДД.ММ.ГГГГ (25.12.2026, 25.12)"},
        {{"day", "31.02.2002"}, u"даты «31.02.2002» нет в григорианском календаре: в феврале 2002 года дни 1..28"},
        {{"today", "2002-1-1"}, u"лишний аргумент «2002-1-1»: команде today аргументы не нужны"},
        {{"year", "3001"}, u"год «3001» вне диапазона 1..3000"},
        {{"month", "12", "5000"}, u"год «5000» вне диапазона 1..3000"},
        {{"month", "2002", "13"}, u"месяца «13» нет: месяц — число 1..12 или название (декабрь, дек)"},
        {{"month", "0", "2002"}, u"месяца «0» нет: месяц — число 1..12 или название (декабрь, дек)"},
        {{"month", "5", "12"},
         u"непонятно, где год, а где месяц: «5» и «12»; год до 12 пишите с нулями (0005), месяц можно назвать (декабрь)"},
        {{"month", "дкбр", "2002"},
         u"«дкбр» — не месяц и не год: месяц — число 1..12 или название (декабрь, дек), год — 1..3000"},
        {{"week"}, u"неизвестная команда «week»: команды day, month, year, sun, search, today, ics, help"},
        {{"sun", "2002", "--julian"}, u"параметр --julian не относится к команде sun; у неё бывают --all, --json, --lat, --lon, "
                                      u"--summer, --tz, --zone"},
        {{"sun", "2002", "--tz", "Mars/Olympus_Mons"},
         u"неизвестный часовой пояс --tz «Mars/Olympus_Mons»: нужен пояс базы часовых поясов, например Europe/Moscow"},
        {{"sun", "2002", "--tz", "../../etc/passwd"},
         u"неизвестный часовой пояс --tz «../../etc/passwd»: нужен пояс базы часовых поясов, например Europe/Moscow"},
        {{"day", "2002-1-1", "--tz", "Europe/Moscow", "--zone", "3"},
         u"--tz сам задаёт пояс и летнее время: --zone и --summer с ним не указываются"},
        {{"year", "2002", "--grid", "--json"}, u"--grid печатает сетку для чтения и не сочетается с --json"},
        // The options of the export are not the other commands', nor theirs the export's.
        {{"day", "2002-1-1", "--feasts"},
         u"неизвестный параметр «--feasts» команды day; у неё бывают --json, --julian, --lat, --lon, --summer, --to, --tz, --zone"},
        {{"day", "2002-1-1", "-o", "x"},
         u"неизвестный параметр «-o» команды day; у неё бывают --json, --julian, --lat, --lon, --summer, --to, --tz, --zone"},
        {{"ics", "2026", "--json"}, u"лишний аргумент «--json»; ics ГОД [--to ГОД] [-o ФАЙЛ] [--julian] [--feasts] [--fasts] "
                                    u"[--saints] [--holidays] [--moon] [--fasting]"},
        {{"ics", "2026", "--to=2027"}, u"лишний аргумент «--to=2027»; ics ГОД [--to ГОД] [-o ФАЙЛ] [--julian] [--feasts] "
                                       u"[--fasts] [--saints] [--holidays] [--moon] [--fasting]"},
        {{"ics"}, u"нужен год: ics ГОД [--to ГОД]"},
        {{"ics", "2026", "-o"}, u"после «-o» нужно значение"},
        {{"ics", "0025", "--to", "0010"}, u"год «--to 10» раньше первого года 25"},
        {{"ics", "2026", "--to", "3001"}, u"год «3001» вне диапазона 1..3000"},
    };
    for (const auto& c : cases) {
        const CliRun r = Run(c.args);
        EXPECT_EQ(r.code, 2) << c.args.join(' ').toStdString();
        EXPECT_EQ(QString::fromUtf8(r.err), QStringLiteral("dirirezud-cli: ") + QString::fromUtf16(c.message) + u'\n');
    }
}

TEST_F(Cli, AMonthByNumberOrNameInEitherOrder)
{
    const QByteArray december = Out({"month", "2026", "12", "--json"});
    for (const QStringList& args : {QStringList{"month", "12", "2026"}, {"month", "декабрь", "2026"}, {"month", "2026", "Дек."},
                                    {"month", "ДЕКАБРЯ", "2026"}, {"month", "2026", "дек"}})
        EXPECT_EQ(Out(args + QStringList{"--json"}), december) << args.join(' ').toStdString();
    // A year up to 12 is told from a month by its leading zeros or by the month's name.
    const QByteArray may5 = Out({"month", "0005", "5", "--json"});
    EXPECT_EQ(JsonOf(may5).value("year").toInt(), 5);
    EXPECT_EQ(JsonOf(may5).value("month").toInt(), 5);
    EXPECT_EQ(Out({"month", "5", "0005", "--json"}), may5);
    EXPECT_EQ(Out({"month", "май", "5", "--json"}), may5);
    EXPECT_EQ(Json({"month", "1", "1"}).value("year").toInt(), 1);
    EXPECT_EQ(Out({"month", "мая", "0005", "--julian", "--json"}), Out({"month", "0005", "5", "--julian", "--json"}));
    for (const auto& [name, m] : std::initializer_list<std::pair<const char*, int>>{
             {"янв", 1}, {"февр.", 2}, {"март", 3}, {"апр", 4}, {"июн", 6}, {"июл", 7}, {"авг.", 8}, {"сент", 9},
             {"окт", 10}, {"ноября", 11}})
        EXPECT_EQ(Json({"month", QString::fromUtf8(name), "2002"}).value("month").toInt(), m) << name;
}

TEST_F(Cli, ExitCodesAsGrepHasThem)
{
    ASSERT_TRUE(WriteFixtureHolidays());
    EXPECT_EQ(Run({"search", "день", "--year", "2002", "--holidays"}).code, 0);
    const CliRun none = Run({"search", "ничего такого", "--year", "2002", "--holidays"});
    EXPECT_EQ(none.code, 1);
    EXPECT_TRUE(none.err.isEmpty());
    EXPECT_TRUE(QString::fromUtf8(none.out).contains(QStringLiteral(u"ничего не найдено")));
    EXPECT_EQ(JsonOf(Run({"search", "ничего такого", "--json", "--holidays"}).out).value("hits").toArray().size(), 0);
    EXPECT_EQ(Run({"day", "2002-02-30"}).code, 2);
    EXPECT_EQ(Run({"day", "2002-02-28"}).code, 0);
    // An output that cannot be written is an error too, never "nothing found".
    QProcess full;
    full.setWorkingDirectory(cwd.path());
    full.setStandardOutputFile(QStringLiteral("/dev/full"));
    full.start(QStringLiteral(DIRIREZUD_CLI), {"search", "день", "--year", "2002", "--holidays"});
    ASSERT_TRUE(full.waitForFinished(60000));
    EXPECT_EQ(full.exitCode(), 2);
    EXPECT_TRUE(QString::fromUtf8(full.readAllStandardError()).startsWith(QStringLiteral(u"dirirezud-cli: вывод не записан")));
}

TEST_F(Cli, EachElementOfARangeIsPrintedAsOnItsOwn)
{
    struct Case { QStringList range; QList<QStringList> singles; } cases[] = {
        {{"day", "2002-12-30", "--to", "2003-01-02", "--julian"},
         {{"day", "2002-12-30", "--julian"}, {"day", "2002-12-31", "--julian"}, {"day", "2003-01-01", "--julian"},
          {"day", "2003-01-02", "--julian"}}},
        {{"day", "1900-02-27", "--to", "1900-03-01"},
         {{"day", "1900-02-27"}, {"day", "1900-02-28"}, {"day", "1900-03-01"}}},
        {{"day", "1900-02-28", "--to", "1900-03-01", "--julian"},
         {{"day", "1900-02-28", "--julian"}, {"day", "1900-02-29", "--julian"}, {"day", "1900-03-01", "--julian"}}},
        {{"month", "2002", "11", "--to", "2003-2"},
         {{"month", "2002", "11"}, {"month", "2002", "12"}, {"month", "2003", "1"}, {"month", "2003", "2"}}},
        {{"year", "99", "--to", "101", "--julian"},
         {{"year", "99", "--julian"}, {"year", "100", "--julian"}, {"year", "101", "--julian"}}},
    };
    for (const Case& c : cases) {
        QByteArray lines, text;
        for (const QStringList& single : c.singles) {
            const QByteArray one = Out(single + QStringList{"--json"});
            EXPECT_EQ(one.count('\n'), 1);
            lines += one;
            text += (text.isEmpty() ? "" : "\n") + Out(single);
        }
        EXPECT_EQ(Out(c.range + QStringList{"--json"}), lines) << c.range.join(' ').toStdString();
        EXPECT_EQ(Out(c.range), text) << c.range.join(' ').toStdString();
    }
}

TEST_F(Cli, OnlyReadsItsFiles)
{
    const QStringList commands[] = {
        {"day", "2002-03-08"}, {"month", "2002", "3", "--julian"}, {"year", "2002"}, {"sun", "2002", "--lat", "60:00"},
        {"search", "", "--holidays"}, {"search", "день"}, {"today", "--json"},
    };
    for (const QStringList& args : commands) EXPECT_LE(Run(args).code, 1) << args.join(' ').toStdString();
    EXPECT_TRUE(FilesHere().isEmpty()) << FilesHere().join(' ').toStdString();

    // Short files are neither completed nor rewritten; a Calendar.ini too short to hold a
    // place gives the defaults.
    ASSERT_TRUE(WriteWholeFile("Calendar.ini", QByteArray("\x10\x00\x05", 3)));
    ASSERT_TRUE(WriteWholeFile("Constprz.dat", QByteArray(200, '\0')));
    ASSERT_TRUE(WriteWholeFile("Varprz.dat", QByteArray()));
    for (const QStringList& args : commands) EXPECT_LE(Run(args).code, 1) << args.join(' ').toStdString();
    EXPECT_EQ(ReadWholeFile("Calendar.ini"), QByteArray("\x10\x00\x05", 3));
    EXPECT_EQ(ReadWholeFile("Constprz.dat"), QByteArray(200, '\0'));
    EXPECT_TRUE(ReadWholeFile("Varprz.dat").isEmpty());
    EXPECT_EQ(FilesHere().size(), 3);
    const QJsonObject place = Json({"sun", "2002"}).value("place").toObject();
    EXPECT_EQ(place.value("lat_deg").toInt(), 53);
    EXPECT_EQ(place.value("lon_min").toInt(), 34);
}

TEST_F(Cli, HolidaysAndRedDaysComeFromTheFilesOfTheFolder)
{
    ASSERT_TRUE(WriteFixtureHolidays());
    const QJsonObject march8 = Json({"day", "2002-03-08"});
    EXPECT_EQ(march8.value("holiday").toString(), QStringLiteral(u"Международный женский день"));
    EXPECT_TRUE(march8.value("panel").toObject().value("red").toBool());
    const QJsonObject julian = Json({"day", "2002-02-23", "--julian"});
    EXPECT_EQ(julian.value("gregorian").toString(), "2002-03-08");
    EXPECT_TRUE(julian.value("panel").toObject().value("red").toBool());
    EXPECT_EQ(Json({"day", "2002-05-26"}).value("holiday").toString(), QStringLiteral(u"День города"));
    EXPECT_TRUE(Json({"month", "2002", "3"}).value("red").toArray().at(5 + 8 - 2).toBool());  // 1 March 2002 is a Friday
}

TEST_F(Cli, TheSunTableOfAYearForThePlace)
{
    const QJsonObject sun = Json({"sun", "2002"});
    const QJsonArray entries = sun.value("entries").toArray();
    ASSERT_EQ(entries.size(), 376);
    const QJsonObject jan1 = entries.at(10).toObject();
    EXPECT_EQ(jan1.value("index").toInt(), 10);
    EXPECT_EQ(jan1.value("date").toString(), "2002-01-01");
    EXPECT_EQ(jan1.value("rise").toString(), "8:28:44");
    EXPECT_EQ(jan1.value("set").toString(), "15:58:44");
    EXPECT_EQ(entries.at(0).toObject().value("date").toString(), "2001-12-22");
    EXPECT_EQ(entries.at(375).toObject().value("date").toString(), "2003-01-01");
    EXPECT_EQ(sun.value("place").toObject(),
              (QJsonObject{{"lat_deg", 53}, {"lat_min", 53}, {"lon_deg", 27}, {"lon_min", 34}, {"west", false},
                           {"zone", 2}, {"summer_time", true}, {"tz", QJsonValue::Null}}));
    EXPECT_EQ(sun.value("rule").toString(), "zone");

    // For a reader, the times as the window shows them.
    // For a reader, the times as the window shows them, under headings, by date: the year's own
    // days, and the neighbours the table holds only with --all.
    const QStringList text = QString::fromUtf8(Out({"sun", "2002"})).split(u'\n');
    EXPECT_EQ(text[0], QStringLiteral(u"Восход и заход солнца, 2002 г.: 53°53′ с. ш., 27°34′ в. д., пояс 2, летнее время да"));
    EXPECT_EQ(text[1], QStringLiteral(u"Дата          Восход     Заход"));
    EXPECT_EQ(text[2], QStringLiteral(u"01.01.2002      8:28     15:58"));
    EXPECT_EQ(text.size(), 2 + 365 + 1);
    EXPECT_TRUE(text[366].startsWith(QStringLiteral("31.12.2002  "))) << text[366].toStdString();
    const QStringList all = QString::fromUtf8(Out({"sun", "2002", "--all"})).split(u'\n');
    EXPECT_EQ(all.size(), 2 + 376 + 1);
    EXPECT_TRUE(all[2].startsWith(QStringLiteral("22.12.2001  ")));
    EXPECT_EQ(all[12], text[2]);
    EXPECT_TRUE(all[377].startsWith(QStringLiteral("01.01.2003  ")));

    // The options name the place as Calendar.ini would.
    const QJsonArray north = Json({"sun", "2002", "--lat", "68:58"}).value("entries").toArray();
    EXPECT_EQ(north.at(10 + 171).toObject().value("rise").toString(), "polar day");    // 21 June
    EXPECT_EQ(north.at(10 + 354).toObject().value("set").toString(), "polar night");  // 21 December
    const QString northText = QString::fromUtf8(Out({"sun", "2002", "--lat", "68:58"}));
    EXPECT_TRUE(northText.contains(QStringLiteral(u"\n21.06.2002  полярный день  полярный день\n")));
    EXPECT_TRUE(northText.contains(QStringLiteral(u"\n21.12.2002  полярная ночь  полярная ночь\n")));
    // The month shown at the start is laid out again for the place the options name.
    const QString thisYear = QString::number(QDate::currentDate().year());
    const QJsonArray northNow = Json({"sun", thisYear, "--lat", "68:58"}).value("entries").toArray();
    const QByteArray todayNorth = Out({"today", "--lat", "68:58", "--json"});
    LocRecord rec;
    rec.Shyr_Gr = 68;
    rec.Shyr_Min = 58;
    ASSERT_TRUE(WriteFixturePlace(rec));
    EXPECT_EQ(Json({"sun", "2002"}).value("entries").toArray(), north);
    EXPECT_EQ(Json({"sun", thisYear}).value("entries").toArray(), northNow);
    EXPECT_EQ(Out({"today", "--json"}), todayNorth);
    EXPECT_EQ(Out({"day", "2002-06-21", "--json"}), Out({"day", "2002-06-21", "--lat", "68:58", "--json"}));
}

// Seconds of a "H:MM:SS" clock time.
int Seconds(const QString& t)
{
    const QStringList f = t.split(':');
    return f[0].toInt() * 3600 + f[1].toInt() * 60 + f[2].toInt();
}

TEST_F(Cli, TheClocksOfAZoneOfTheDatabase)
{
    // The zone's city from zone1970.tab, and its clocks: New York kept summer time from 8 March 2026.
    const QJsonObject sun = Json({"sun", "2026", "--tz", "America/New_York"});
    EXPECT_EQ(sun.value("place").toObject(),
              (QJsonObject{{"lat_deg", 40}, {"lat_min", 43}, {"lon_deg", 74}, {"lon_min", 0}, {"west", true},
                           {"zone", 19}, {"summer_time", true}, {"tz", "America/New_York"}}));
    EXPECT_EQ(sun.value("rule").toString(), "tz");
    const int march9 = 10 + 31 + 28 + 8;
    const QString rise = sun.value("entries").toArray().at(march9).toObject().value("rise").toString();
    EXPECT_TRUE(rise.startsWith("7:1")) << rise.toStdString();  // 7:15 by the almanac
    EXPECT_EQ(QString::fromUtf8(Out({"sun", "2026", "--tz", "America/New_York"})).section(u'\n', 0, 0),
              QStringLiteral(u"Восход и заход солнца, 2026 г.: 40°43′ с. ш., 74°00′ з. д., "
                             u"по часам пояса America/New_York (база часовых поясов)"));

    // Coordinates given are kept; the day's view follows the same clocks.
    const QJsonObject moscow = Json({"day", "2026-12-25", "--tz", "Europe/Moscow", "--lat", "55:45", "--lon", "37:37"});
    EXPECT_EQ(moscow.value("sun").toObject().value("rise_time").toString(), "09:00");  // 8:56 by the almanac
    const QJsonObject byHand = Json({"day", "2026-12-25", "--lat", "55:45", "--lon", "37:37", "--zone", "3", "--summer", "off"});
    EXPECT_EQ(byHand.value("sun"), moscow.value("sun"));  // Moscow keeps UTC+3 all year now

    // A place tied to a zone in Calendar.ini: --zone unties it, as the settings do.
    LocRecord rec;
    rec.Shyr_Gr = 55;
    rec.Shyr_Min = 45;
    rec.Dol_Gr = 37;
    rec.Dol_Min = 37;
    rec.H_Po = 3;
    rec.SummerTime = false;
    rec.Tz = "Europe/Moscow";
    ASSERT_TRUE(WriteFixturePlace(rec));
    EXPECT_EQ(Json({"sun", "2005"}).value("rule").toString(), "tz");
    const QJsonObject untied = Json({"sun", "2005", "--zone", "3"});
    EXPECT_EQ(untied.value("rule").toString(), "zone");
    EXPECT_EQ(untied.value("place").toObject().value("tz"), QJsonValue::Null);
    // A zone the database lacks: the zone number and summer rule, and the table says so.
    rec.Tz = "Mars/Olympus_Mons";
    ASSERT_TRUE(WriteFixturePlace(rec));
    const QStringList text = QString::fromUtf8(Out({"sun", "2005"})).split(u'\n');
    EXPECT_EQ(text[1], QStringLiteral(u"(пояса Mars/Olympus_Mons нет в базе часовых поясов: время по номеру пояса)"));
    EXPECT_EQ(Json({"sun", "2005"}).value("rule").toString(), "zone");
}

TEST_F(Cli, WesternLongitudesKeepTheirClockTimes)
{
    // West of Greenwich the sun comes 4 minutes of time later per degree.
    const QStringList place = {"--zone", "19", "--summer", "off"};
    const QJsonObject west = Json(QStringList{"sun", "2002", "--lat", "40:43", "--lon", "-74:00"} + place);
    const QJsonObject greenwich = Json(QStringList{"sun", "2002", "--lat", "40:43", "--lon", "0:00"} + place);
    const QJsonArray w = west.value("entries").toArray(), g = greenwich.value("entries").toArray();
    ASSERT_EQ(w.size(), 376);
    for (int i = 0; i < 376; ++i) {
        for (const char* event : {"rise", "set"}) {
            const int lag = (Seconds(w[i].toObject().value(event).toString()) -
                             Seconds(g[i].toObject().value(event).toString()) + 86400) % 86400;
            EXPECT_EQ(lag, 74 * 240) << i << event;
        }
    }
    // New York, 1 January: the almanac says 7:20.
    EXPECT_EQ(w.at(10).toObject().value("rise").toString(), "7:21:00");
    const QJsonObject p = west.value("place").toObject();
    EXPECT_EQ(p.value("lon_deg").toInt(), 74);
    EXPECT_TRUE(p.value("west").toBool());
    EXPECT_EQ(p.value("zone").toInt(), 19);
    // The zone as people write it, from UTC with the west negative, is the dialog's hours east.
    const std::pair<const char*, int> zones[] = {{"-5", 19}, {"\u22125", 19}, {"-12", 12}, {"-1", 23}, {"0", 24},
                                                 {"+3", 3}, {"+14", 14}, {"3", 3}, {"24", 24}, {"19", 19}};
    for (const auto& [typed, east] : zones)
        EXPECT_EQ(Json({"sun", "2002", "--zone", QString::fromUtf8(typed)}).value("place").toObject().value("zone").toInt(), east)
            << typed;

    const QJsonObject south = Json({"sun", "2002", "--lat", "-33:52", "--lon", "-180:00"}).value("place").toObject();
    EXPECT_EQ(south.value("lat_deg").toInt(), -33);
    EXPECT_EQ(south.value("lat_min").toInt(), 52);
    EXPECT_EQ(south.value("lon_deg").toInt(), 180);
    EXPECT_FALSE(south.value("west").toBool());
}

TEST_F(Cli, TextsStayAsTheWindowHoldsThem)
{
    // The Eastern text parts its lines by a lone carriage return, kept as "\r".
    const QByteArray year = Out({"year", "2002", "--json"});
    EXPECT_TRUE(year.contains(QByteArray("\\r") + QStringLiteral(u"Китайское").toUtf8())) << year.toStdString();
    EXPECT_TRUE(JsonOf(year).value("eastern").toArray().at(1).toString().contains(u'\r'));
    EXPECT_EQ(QString::fromUtf8(Out({"day", "2002-01-01", "--json"})).count(u'\n'), 1);
    // A text of the user's comes back whole: quotes, backslashes, control characters, letters
    // of two and three bytes and one beyond the first plane.
    const QString typed = QStringLiteral(u"a\"b\\c\td\x01\x1f\x7f я€\U0001F600");
    const CliRun search = Run({"search", typed, "--year", "2002", "--json"});
    EXPECT_EQ(search.out.count('\n'), 1);
    EXPECT_EQ(JsonOf(search.out).value("text").toString(), typed);
    // In the text heading too, a "%1" typed is a text, not a place for the year.
    EXPECT_EQ(Run({"search", "%1 %3", "--year", "2002"}).out.split('\n').first(),
              QStringLiteral(u"Поиск «%1 %3» в православном календаре, 2002 год, новый стиль").toUtf8());
}

TEST_F(Cli, SearchVisitsOneRoundOfHits)
{
    ASSERT_TRUE(WriteFixtureHolidays());
    auto hits = [&](const QStringList& args) {
        QStringList shown;
        for (const QJsonValue& h : Json(args).value("hits").toArray())
            shown << QStringLiteral("%1 %2").arg(h.toObject().value("offset").toInt()).arg(h.toObject().value("shown").toString());
        return shown;
    };
    EXPECT_EQ(hits({"search", "день", "--year", "2002", "--holidays"}),
              (QStringList{"66 2002-03-08", "145 2002-05-26", "243 2002-09-01"}));
    EXPECT_EQ(hits({"search", "", "--year", "2002", "--holidays"}),
              (QStringList{"0 2002-01-01", "6 2002-01-07", "66 2002-03-08", "145 2002-05-26", "243 2002-09-01",
                           "365 2002-01-01"}));
    EXPECT_EQ(hits({"search", "рождество", "--year", "2002", "--holidays", "--julian"}), (QStringList{"6 2002-12-25"}));
    // Palm Sunday ("ВХОД ГОСПОДЕНЬ"), Pentecost and the Monday of the Holy Spirit; "день" alone
    // is also in the fasting line of every fast Wednesday and Friday ("Постный день").
    EXPECT_EQ(hits({"search", "господень", "--year", "2002"}), (QStringList{"104 2002-04-28"}));
    EXPECT_EQ(hits({"search", "день свят", "--year", "2002"}), (QStringList{"160 2002-06-23", "161 2002-06-24"}));
    // The Julian 29 February of 2100 (14 March new style) and the letter-spaced eves.
    EXPECT_EQ(hits({"search", "Прощеное", "--year", "2100"}), (QStringList{"59 2100-03-14"}));
    EXPECT_EQ(hits({"search", "Прощеное", "--year", "2100", "--julian"}), (QStringList{"59 2100-02-29"}));
    EXPECT_EQ(hits({"search", "навечерие", "--year", "2026"}), (QStringList{"4 2026-01-18", "357 2026-01-06"}));
    EXPECT_EQ(hits({"search", "Суббота перед", "--year", "2025"}), (QStringList{"249 2025-09-20"}));
    // For a reader each hit is a day in words, its weekday and the line that holds the text.
    const QStringList lines = QString::fromUtf8(Out({"search", "николая", "--year", "2002"})).split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral(u"19 декабря 2002 г., четверг: Свт. Николая, архиеп. Мир Ликийских, чудотворца")))
        << lines.join(u'|').toStdString();
    // A hit in the fast is its own line, not run into the saints before it.
    const QStringList fastLines = QString::fromUtf8(Out({"search", "Заговенье на Петров", "--year", "2026"})).split(u'\n');
    EXPECT_EQ(fastLines.value(1), QStringLiteral(u"7 июня 2026 г., воскресенье: Заговенье на Петров пост")) << fastLines.join(u'|').toStdString();
    const QStringList holidayLines =
        QString::fromUtf8(Out({"search", "город", "--year", "2002", "--holidays"})).split(u'\n');
    EXPECT_EQ(holidayLines.value(1), QStringLiteral(u"26 мая 2002 г., воскресенье: День города"));
    const QJsonObject hit = Json({"search", "город", "--year", "2002", "--holidays"}).value("hits").toArray().at(0).toObject();
    EXPECT_EQ(hit.value("weekday").toInt(), 7);
    EXPECT_EQ(hit.value("line").toString(), QStringLiteral(u"День города"));

    const QJsonObject json = Json({"search", "ДЕНЬ", "--holidays"});
    EXPECT_EQ(json.value("year").toInt(), QDate::currentDate().year());
    EXPECT_EQ(json.value("tab").toString(), "holidays");
    EXPECT_EQ(json.value("text").toString(), QStringLiteral(u"ДЕНЬ"));
}

TEST_F(Cli, TodayIsTheDayOfToday)
{
    for (const QStringList& style : {QStringList{}, QStringList{"--julian"}}) {
        const QDate before = QDate::currentDate();
        const QByteArray today = Out(QStringList{"today", "--json"} + style);
        const QString date = JsonOf(today).value("date").toString();
        const QByteArray day = Out(QStringList{"day", date, "--json"} + style);
        if (QDate::currentDate() != before) continue;  // midnight passed in between
        EXPECT_EQ(today, day);
        EXPECT_EQ(JsonOf(today).value("gregorian").toString(), before.toString(Qt::ISODate));
    }
}

TEST_F(Cli, TheTextOfADay)
{
    ASSERT_TRUE(WriteFixtureHolidays());
    ASSERT_TRUE(WriteFeastDayHolidays());
    const QString annunciation = QStringLiteral(u"Седмица:\n"
                                                u"  Неделя 3-я Великого поста, Крестопоклонная, глас 3\n"
                                                u"Праздники:\n"
                                                u"  БЛАГОВЕЩЕНИЕ ПРЕСВЯТОЙ БОГОРОДИЦЫ\n"
                                                u"Память святых:\n"
                                                u"  Свт. Тихона, патр. Московского и всея России\n"
                                                u"Пост, период:\n"
                                                u"  Великий пост\n"
                                                u"Пища:\n"
                                                u"  Великий пост: разрешается рыба\n"
                                                u"Праздник дня:\n"
                                                u"  День геолога\n"
                                                u"  День здоровья\n"
                                                u"Восточный календарь:\n"
                                                u"  Год Черной Лошади\n"
                                                u"  Стихия года - Вода.\n"
                                                u"  Китайское название - Жень У.\n");
    EXPECT_EQ(Out({"day", "2002-04-07"}).toStdString(),
              (QStringLiteral(u"7 апреля 2002 г., воскресенье (по старому стилю 25 марта) — красный день\n"
                             u"Луна: четвертая четверть, 24-й день\n"
                             u"Солнце: восход 6:29, заход 19:56, долгота дня 13:27\n")
                  + annunciation + QStringLiteral(u"  Год начинается 12 февраля.\n")).toStdString());
    EXPECT_EQ(Out({"day", "2002-03-25", "--julian"}).toStdString(),
              (QStringLiteral(u"25 марта 2002 г., воскресенье (по новому стилю 7 апреля) — красный день\n"
                             u"Луна: четвертая четверть, 24-й день\n"
                             u"Солнце: восход 6:29, заход 19:56, долгота дня 13:27\n")
                  + annunciation + QStringLiteral(u"  Год начинается 30 января.\n")).toStdString());

    // An eve keeps the spacing of its letters: one blank between letters, two between words.
    EXPECT_TRUE(QString::fromUtf8(Out({"day", "2002-01-06"}))
                    .contains(QStringLiteral(u"\nПраздники:\n  Н а в е ч е р и е  Р о ж д е с т в а  Х р и с т о в а\n")));

    // The other style in another year, a year before the era, a polar day.
    EXPECT_TRUE(Out({"day", "2002-12-31", "--julian"}).startsWith(
        QStringLiteral(u"31 декабря 2002 г., понедельник (по новому стилю 13 января 2003 г.)\n").toUtf8()));
    EXPECT_TRUE(Out({"day", "1-1-1", "--julian"}).startsWith(
        QStringLiteral(u"1 января 1 г., суббота (по новому стилю 30 декабря 1 г. до н. э.)\n").toUtf8()));
    EXPECT_TRUE(QString::fromUtf8(Out({"day", "2002-06-21", "--lat", "68:58"})).contains(QStringLiteral(u"\nСолнце: полярный день\n")));
    EXPECT_TRUE(QString::fromUtf8(Out({"day", "2002-12-21", "--lat", "68:58"})).contains(QStringLiteral(u"\nСолнце: полярная ночь\n")));
}

TEST_F(Cli, TheTextOfAMonth)
{
    ASSERT_TRUE(WriteFixtureHolidays());
    EXPECT_EQ(Out({"month", "2002", "1"}).toStdString(), QStringLiteral(u"Январь 2002 г., новый стиль\n"
                                                                              u"Пн        7*  14   21   28\n"
                                                                              u"Вт  +1*   8   15   22   29\n"
                                                                              u"Ср  +2    9   16  +23  +30\n"
                                                                              u"Чт  +3   10   17   24   31\n"
                                                                              u"Пт  +4   11  +18  +25\n"
                                                                              u"Сб  +5   12   19   26\n"
                                                                              u"Вс  +6*  13*  20*  27*\n"
                                                                              u"(* — красный день; + — постный день)\n"
                                                                              u"Новолуние: 13; полнолуние: 28\n"
                                                                              u"Пасха: православная 5 мая, католическая 31 марта\n").toStdString());
    // In the old style the same grid starts on the Julian 1 January, a Monday.
    const QStringList julian = QString::fromUtf8(Out({"month", "2002", "1", "--julian"})).split(u'\n');
    EXPECT_EQ(julian[0], QStringLiteral(u"Январь 2002 г., старый стиль"));
    EXPECT_EQ(julian[1].simplified(), QStringLiteral(u"Пн 1 8 15 22 29"));
    EXPECT_EQ(julian.last(), QString());
    EXPECT_EQ(julian[julian.size() - 2], QStringLiteral(u"Пасха: православная 22 апреля, католическая 18 марта"));
}

TEST_F(Cli, TheTextOfAYearGrid)
{
    ASSERT_TRUE(WriteFixtureHolidays());
    EXPECT_EQ(QString::fromUtf8(Out({"year", "2002", "--grid"})), QString::fromUtf8(ReadWholeFile(QStringLiteral(DIRIREZUD_TEST_DATA "/grid_2002.txt"))));
    // The Julian year 1900 has its 29 February, which the Gregorian one has not.
    const QString julian = QString::fromUtf8(Out({"year", "1900", "--grid", "--julian"}));
    EXPECT_TRUE(julian.startsWith(QStringLiteral(u"                       1900 г., старый стиль\n"))) << julian.toStdString();
    EXPECT_TRUE(julian.contains(QStringLiteral(u"  28 29                  27 28 29 30 31\n"))) << julian.toStdString();
    EXPECT_TRUE(QString::fromUtf8(Out({"year", "1900", "--grid"})).contains(QStringLiteral(u"\n29 30 31               26 27 28               26 27 28 29 30 31\n")));
    // A range is one grid after another, parted by a blank line.
    EXPECT_EQ(Out({"year", "2002", "--to", "2003", "--grid"}),
              Out({"year", "2002", "--grid"}) + '\n' + Out({"year", "2003", "--grid"}));
}

}  // namespace
