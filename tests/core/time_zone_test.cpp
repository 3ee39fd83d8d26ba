/*
 * Checks the way from a time zone to a place. Lines of the zone table become cities, cities get
 * Russian names and an order, and a city with its zone becomes a place record. Other tests find
 * the desktop's zone from $TZ or from files, and a first start joins the two halves. $TZ and
 * ZoneTabPath are shared by the whole process, so the tests that change them put the old value
 * back at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/location_file.h"
#include "core/time_zone.h"
#include "test_support.h"

namespace {

// A fixed moment, so that offsets and summer time do not depend on the day the tests are run.
const QDateTime kJune2026(QDate(2026, 6, 1), QTime(12, 0), QTimeZone::utc());

TEST(TimeZone, IdsAsTheDatabaseSpellsThem)
{
    // Only the spelling is judged, not whether such a zone exists: a row of kZoneIdMax letters
    // passes, one letter more does not.
    struct Case { QByteArray id; bool ok; } cases[] = {
        {"Europe/Moscow", true}, {"America/Argentina/Buenos_Aires", true}, {"Etc/GMT+3", true},
        {"America/Port-au-Prince", true}, {"", false}, {"/Europe", false}, {"1Zone", false},
        {"Europe/Mo scow", false}, {"Europe/\xd0\x9c", false}, {QByteArray(kZoneIdMax, 'A'), true},
        {QByteArray(kZoneIdMax + 1, 'A'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(ZoneIdWellFormed(c.id), c.ok) << c.id.constData();
}

TEST(TimeZone, TableLinesGiveCoordinatesToTheNearestMinute)
{
    // Coordinates come as degrees and minutes, with or without seconds. The comment, the longitude
    // without minutes, the latitude of 91 degrees, the line without an id and the blank line all
    // drop out, which leaves three cities.
    const QByteArray tab = "# comment\tline\n"
                           "RU\t+554521+0373704\tEurope/Moscow\tMSK+00 - Moscow area\n"
                           "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\r\n"
                           "AU\t-3352+15113\tAustralia/Sydney\tNew South Wales (most areas)\n"
                           "XX\t+5545+037\tBad/Coordinate\n"
                           "XX\t+9100+00000\tBad/Latitude\n"
                           "XX\t+5545+03737\n"
                           "\n";
    const auto cities = ParseZoneTab(tab);
    // Asserted, not merely expected, because the lines below index into the list and would read
    // past the end of a shorter one.
    ASSERT_EQ(cities.size(), 3u);
    EXPECT_EQ(cities[0].id, "Europe/Moscow");
    EXPECT_EQ(cities[0].latMinutes, 55 * 60 + 45);
    EXPECT_EQ(cities[0].lonMinutes, 37 * 60 + 37);
    // The name is the last part of the id with the underscore turned into a space.
    EXPECT_EQ(cities[1].name, "New York");
    EXPECT_EQ(cities[1].latMinutes, 40 * 60 + 43);  // 42' 51" rounds up
    EXPECT_EQ(cities[1].lonMinutes, -(74 * 60));
    // The sign covers the degrees and the minutes together: 33 degrees 52 minutes south is -2032
    // minutes, not -33 degrees plus 52 minutes.
    EXPECT_EQ(cities[2].latMinutes, -(33 * 60 + 52));
    EXPECT_EQ(cities[2].lonMinutes, 151 * 60 + 13);
}

TEST(TimeZone, CitiesInRussianSortedByName)
{
    auto cities = ParseZoneTab("RU\t+554521+0373704\tEurope/Moscow\n"
                               "US\t+404251-0740023\tAmerica/New_York\n"
                               "BY\t+5354+02734\tEurope/Minsk\n"
                               "UA\t+5026+03031\tEurope/Kyiv\n");
    // Kyiv stands last in the table and comes first here, so the order follows the Russian names
    // and not the lines or the ids.
    NameAndSort(cities);
    QStringList names;
    for (const ZoneCity& c : cities) names << c.name;
    EXPECT_EQ(names, (QStringList{"Киев", "Минск", "Москва", "Нью-Йорк"}));
}

TEST(TimeZone, PlaceOfACity)
{
    // Zone number and summer flag as a reader without the database needs them: the standard
    // offset in whole hours east, and whether the clocks change in the coming year.
    struct Case { const char* line; int lat, latMin, lonDeg, lonMin; bool west; int zone; bool summer; } cases[] = {
        {"RU\t+554521+0373704\tEurope/Moscow", 55, 45, 37, 37, false, 3, false},
        {"US\t+404251-0740023\tAmerica/New_York", 40, 43, 74, 0, true, 19, true},
        {"AU\t-3352+15113\tAustralia/Sydney", -33, 52, 151, 13, false, 10, true},
        {"IN\t+2232+08822\tAsia/Kolkata", 22, 32, 88, 22, false, 6, false},       // +5:30
        {"EC\t-0054-08936\tPacific/Galapagos", -1, 0, 89, 36, true, 18, false},   // 54' south
        {"ID\t-0002+10920\tAsia/Pontianak", 0, 0, 109, 20, false, 7, false},      // 2' south
    };
    for (const Case& c : cases) {
        const auto cities = ParseZoneTab(c.line);
        ASSERT_EQ(cities.size(), 1u) << c.line;
        // Zones west of Greenwich are counted on eastward round the globe: New York's standard
        // offset of -5 becomes 24 - 5 = 19, and the Galapagos at -6 become 18. The half hour of
        // Kolkata rounds up to 6.
        const LocRecord rec = PlaceOfCity(cities[0], QTimeZone(cities[0].id), kJune2026);
        // The sign sits on the whole degrees, so a latitude between 0 and -1 cannot be held. It
        // goes to the nearer degree: 54 minutes south become -1 and 0, 2 minutes south become 0
        // and 0.
        EXPECT_EQ(rec.Shyr_Gr, c.lat) << c.line;
        EXPECT_EQ(rec.Shyr_Min, c.latMin) << c.line;
        const NamedLongitude lon = LongitudeOf(rec);
        EXPECT_EQ(lon.deg, c.lonDeg) << c.line;
        EXPECT_EQ(lon.min, c.lonMin) << c.line;
        EXPECT_EQ(lon.west, c.west) << c.line;
        EXPECT_EQ(lon.zone, c.zone) << c.line;
        EXPECT_EQ(rec.SummerTime != 0, c.summer) << c.line;
        EXPECT_EQ(rec.Tz, cities[0].id);
    }
}

TEST(TimeZone, FirstStartTakesTheDesktopsZoneWhenTheTableHasIt)
{
    const auto cities = ParseZoneTab("RU\t+554521+0373704\tEurope/Moscow\n");
    EXPECT_EQ(FirstStartPlace("Europe/Moscow", cities, kJune2026).Tz, "Europe/Moscow");
    EXPECT_EQ(FirstStartPlace("Europe/Moscow", cities, kJune2026).Shyr_Gr, 55);
    // Whatever cannot be matched to a city gives the default place. Asia/Tokyo is a real zone, but
    // this table has no line for it.
    for (const char* other : {"UTC", "Etc/UTC", "Asia/Tokyo", "", "W-SU/../x"})
        EXPECT_EQ(FirstStartPlace(other, cities, kJune2026), LocRecord{}) << other;
    // An old name of a zone the table has under its new one.
    EXPECT_EQ(FirstStartPlace("W-SU", cities, kJune2026).Tz, "Europe/Moscow");
    // The same match when the table has the new spelling Kyiv and the desktop still says Kiev.
    const auto kyiv = ParseZoneTab("UA\t+5026+03031\tEurope/Kyiv\n");
    EXPECT_EQ(FirstStartPlace("Europe/Kiev", kyiv, kJune2026).Tz, "Europe/Kyiv");
}

// Read from the file, a first start finds the city the named and sorted table finds: the
// installed table and a small one with a comment, a bad line and an old name.
TEST(TimeZone, AFirstStartFromTheFileFindsWhatTheNamedTableFinds)
{
    ScopedTempCwd cwd;
    ASSERT_TRUE(WriteWholeFile(QStringLiteral("zone.tab"), "# Europe/Moscow named in a comment\n"
                                                           "JP\t+3539+13944x\tAsia/Tokyo\n"
                                                           "JP\t+353916+1394441\tAsia/Tokyo\tthe good line\n"
                                                           "UA\t+5026+03031\tEurope/Kyiv\n"
                                                           "RU\t+554521+0373704\tEurope/Moscow\r\n"
                                                           "RU\t+5443+02030\tEurope/Kaliningrad"));
    // Kept because the path is switched twice here and later tests read the same variable.
    const QString old = ZoneTabPath;
    for (const QString& path : {QStringLiteral("zone.tab"), old}) {
        ZoneTabPath = path;
        // Besides whole ids and old names the list has mere parts of an id, Europe and Moscow,
        // which must not match inside a line.
        for (const char* id : {"Europe/Moscow", "Asia/Tokyo", "Europe/Kaliningrad", "Europe/Kiev", "Europe/Kyiv",
                               "W-SU", "Asia/Calcutta", "US/Eastern", "Etc/UTC", "UTC", "Etc/GMT+3", "Etc/Foo",
                               "Europe", "Moscow", ""}) {
            // Without a list of cities the call reads the table file itself; the next line gives
            // it the parsed and sorted cities and expects the same place.
            const LocRecord fromFile = FirstStartPlace(id, kJune2026);
            EXPECT_EQ(fromFile, FirstStartPlace(id, ZoneCities(), kJune2026)) << id << " in " << path.toStdString();
        }
    }
    ZoneTabPath = QStringLiteral("zone.tab");
    // The comparison above would also pass if both ways fell back to the default. Latitude 35 can
    // only come from the good Tokyo line, as the default is 53.
    EXPECT_EQ(FirstStartPlace("Asia/Tokyo", kJune2026).Shyr_Gr, 35);
    EXPECT_EQ(FirstStartPlace("Europe/Kaliningrad", kJune2026).Tz, "Europe/Kaliningrad");  // the last line, no line feed
    ZoneTabPath = old;
}

TEST(TimeZone, TheDesktopsZoneAtAFirstStart)
{
    // The process's own time zone, as the desktop sets it.
    ScopedTempCwd cwd;
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so isNull at the end tells which state to bring back.
    const QByteArray old = qgetenv("TZ");
    for (const auto& [tz, lat, id] : {std::tuple{"Europe/Moscow", 55, QByteArray("Europe/Moscow")},
                                      std::tuple{"UTC", 53, QByteArray()}}) {
        // Each round has to be a first start; with the file of the round before still there, the
        // stored place would be read and the new zone not looked at.
        QFile::remove("Calendar.ini");
        qputenv("TZ", tz);
        LocRecord rec;
        ASSERT_TRUE(LoadLocation(rec));
        // Moscow's latitude is 55. UTC is no city, so there the default 53 stays.
        EXPECT_EQ(rec.Shyr_Gr, lat) << tz;
        const QByteArray bytes = ReadWholeFile("Calendar.ini");
        ASSERT_EQ(bytes.size(), 128);
        // The extra byte takes in the closing NUL. For UTC the id is empty and the NUL alone is
        // compared.
        EXPECT_EQ(bytes.mid(kZoneIdOffset, id.size() + 1), id + '\0') << tz;
    }
    if (old.isNull()) qunsetenv("TZ");
    else qputenv("TZ", old);
}

// The desktop's zone is named as Qt names it: Qt itself is the judge, for every way $TZ can be
// set and for this machine's own files.
TEST(TimeZone, TheDesktopsZoneIsNamedAsQtNamesIt)
{
    const QByteArray old = qgetenv("TZ");
    // The element type is spelled out because string literals and nullptr do not deduce to one
    // type. Here nullptr means that $TZ is unset, which differs from set but empty.
    for (const char* tz : std::initializer_list<const char*>{"Europe/Moscow", ":Europe/Berlin", ":/etc/localtime", "", "MSK-3", "UTC", nullptr}) {
        if (tz) qputenv("TZ", tz);
        else qunsetenv("TZ");
        EXPECT_EQ(SystemZoneId(), QTimeZone::systemTimeZoneId()) << (tz ? tz : "(unset)");
    }
    if (old.isNull()) qunsetenv("TZ");
    else qputenv("TZ", old);
}

// Without $TZ: the first path under a zoneinfo folder along localtime's links (relative ones
// too, and a zone file that is itself a link), else the text of the two files, in that order.
TEST(TimeZone, TheDesktopsZoneFromItsFiles)
{
    ScopedTempCwd cwd;
    const QByteArray old = qgetenv("TZ");
    // $TZ goes before the files, so it has to be away for them to be asked at all.
    qunsetenv("TZ");
    const QByteArray root = QDir::currentPath().toUtf8();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("share/zoneinfo/Europe")));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("etc")));
    ASSERT_TRUE(WriteWholeFile(QStringLiteral("share/zoneinfo/Europe/Moscow"), "TZif2"));
    // A relative link is resolved from the folder it lies in, so this one points to the Moscow
    // file beside it.
    ASSERT_TRUE(QFile::link(QStringLiteral("Moscow"), QStringLiteral("share/zoneinfo/Europe/Kirov")));
    ASSERT_TRUE(QFile::link(root + "/share/zoneinfo/Europe/Moscow", QStringLiteral("etc/direct")));
    // The doubled slash and the single dot must not get into the id, which is expected as plain
    // Europe/Kirov.
    ASSERT_TRUE(QFile::link(QStringLiteral("../share/./zoneinfo//Europe/Kirov"), QStringLiteral("etc/relative")));
    ASSERT_TRUE(QFile::link(QStringLiteral("relative"), QStringLiteral("etc/chain")));
    // A link to itself has to end the search and pass on to the text files, not go round for ever.
    ASSERT_TRUE(QFile::link(QStringLiteral("loop"), QStringLiteral("etc/loop")));
    // A regular file outside any zoneinfo folder carries no name, so the text of TZ decides.
    ASSERT_TRUE(WriteWholeFile(QStringLiteral("etc/plain"), "TZif2"));
    ASSERT_TRUE(WriteWholeFile(QStringLiteral("etc/TZ"), "  Asia/Tokyo\n"));
    ASSERT_TRUE(WriteWholeFile(QStringLiteral("etc/timezone"), "Europe/Samara\n"));
    ASSERT_TRUE(WriteWholeFile(QStringLiteral("etc/blank"), " \n"));
    const auto in = [&](const char* name) { return root + "/etc/" + name; };
    struct Case {
        const char *localtime, *tz, *timezone;
        QByteArray id;
    };
    // Kirov is itself a link to Moscow, yet the answer is Kirov, since the first path under
    // zoneinfo counts. The text from TZ loses its blanks and line end, and a file with nothing but
    // blanks counts as no answer, so timezone is asked next.
    for (const Case& c : {Case{"direct", "TZ", "timezone", "Europe/Moscow"},
                          Case{"relative", "TZ", "timezone", "Europe/Kirov"},
                          Case{"chain", "TZ", "timezone", "Europe/Kirov"},
                          Case{"plain", "TZ", "timezone", "Asia/Tokyo"},
                          Case{"loop", "missing", "timezone", "Europe/Samara"},
                          Case{"missing", "blank", "timezone", "Europe/Samara"}}) {
        EXPECT_EQ(SystemZoneId({in(c.localtime), in(c.tz), in(c.timezone)}), c.id) << c.localtime << " " << c.tz;
    }
    qputenv("TZ", ":Europe/Berlin");
    // The link alone would give Europe/Moscow, so the answer shows that $TZ wins; its leading
    // colon is not part of the id.
    EXPECT_EQ(SystemZoneId({in("direct"), in("TZ"), in("timezone")}), "Europe/Berlin");
    if (old.isNull()) qunsetenv("TZ");
    else qputenv("TZ", old);
}

TEST(TimeZone, TableMissingGivesNoCities)
{
    const QString old = ZoneTabPath;
    ZoneTabPath = QStringLiteral("/nonexistent/zone1970.tab");
    // A table that cannot be read gives an empty list, so a caller must be ready for no cities at
    // all.
    EXPECT_TRUE(ZoneCities().empty());
    ZoneTabPath = old;
}

}  // namespace
