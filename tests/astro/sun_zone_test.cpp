#include <gtest/gtest.h>

#include <cmath>

#include "astro/sun.h"
#include "core/location_file.h"
#include "core/time_zone.h"
#include "sun_digest.h"

namespace {

class SunZoneTest : public ::testing::Test {
protected:
    int32_t year = 0;
    LocRecord loc;
    Calendar::SunTable table{};

    // The main form's filling of its table.
    void SunYear() { table = SunTableOf(year, loc); }

    // The place by its coordinates as the user names them, tied to a zone; the zone number and
    // summer flag hold values that the zone must override.
    void Place(int latDeg, int latMin, int lonDeg, int lonMin, bool west, const char* tz)
    {
        LocRecord rec;
        rec.Shyr_Gr = int16_t(latDeg);
        rec.Shyr_Min = uint8_t(latMin);
        SetLongitude(rec, {lonDeg, lonMin, west, 1});
        rec.SummerTime = true;
        rec.Tz = tz;
        loc = rec;
    }
};

int MinutesOfDay(int32_t seconds)
{
    const double f = DayFraction(seconds) - std::floor(DayFraction(seconds));
    return int(std::lround(f * 1440)) % 1440;
}

TEST_F(SunZoneTest, SunriseOnTheZonesClocks)
{
    // Clock times of sunrise as published for these cities and days; the table's own error
    // is up to 6 minutes.
    struct Case { int latDeg, latMin, lonDeg, lonMin; bool west; const char* tz; int y, m, d, hour, minute; } cases[] = {
        {55, 45, 37, 37, false, "Europe/Moscow", 2026, 12, 25, 8, 56},     // UTC+3 all year
        {55, 45, 37, 37, false, "Europe/Moscow", 2026, 6, 22, 3, 42},      // UTC+3, no summer time
        {55, 45, 37, 37, false, "Europe/Moscow", 2005, 6, 22, 4, 42},      // UTC+4, summer time then
        {40, 43, 74, 0, true, "America/New_York", 2026, 3, 9, 7, 15},      // summer time since 8 March
        {-33, 52, 151, 13, false, "Australia/Sydney", 2026, 1, 1, 5, 45},  // southern summer, UTC+11
    };
    for (const Case& c : cases) {
        Place(c.latDeg, c.latMin, c.lonDeg, c.lonMin, c.west, c.tz);
        year = c.y;
        SunYear();
        const int i = int(DayNumber(c.y, c.m, c.d) - DayNumber(c.y, 1, 1)) + 10;
        EXPECT_NEAR(MinutesOfDay(table[i].rise), c.hour * 60 + c.minute, 6)
            << c.tz << " " << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST_F(SunZoneTest, ZoneOffsetFollowsTheDayOfEachEntry)
{
    // New York 2026: summer time from 8 March to 1 November. Sunrise jumps by about an hour
    // exactly across those two days, and nowhere else.
    Place(40, 43, 74, 0, true, "America/New_York");
    year = 2026;
    SunYear();
    const int start = int(DayNumber(2026, 3, 8) - DayNumber(2026, 1, 1)) + 10;
    const int end = int(DayNumber(2026, 11, 1) - DayNumber(2026, 1, 1)) + 10;
    for (int i = 1; i < int(table.size()); ++i) {
        const double jump = (table[i].rise - table[i - 1].rise) / 60.0;
        if (i == start) EXPECT_NEAR(jump, 60, 3) << i;
        else if (i == end) EXPECT_NEAR(jump, -60, 3) << i;
        else EXPECT_LT(std::fabs(jump), 3) << i;
    }
}

TEST_F(SunZoneTest, BeforeTheDatabasesHistoryTheCitysMeanTime)
{
    // Moscow kept its local mean time, +2:30:17 by the database, until 1880. The place lies at
    // 37 deg 37 min, 11 seconds of time east of that meridian.
    Place(55, 45, 37, 37, false, "Europe/Moscow");
    year = 1800;
    SunYear();
    for (int i : {10, 100, 200}) {
        const DateValue mean = *SunEvent(1, 1800, float(i + 0.5), loc);
        EXPECT_EQ(table[i].rise - std::lround(mean * 86400), 9017 - (37 * 240 + 37 * 4)) << i;
    }
}

TEST_F(SunZoneTest, PolarDayAndNightStayAsTheyAre)
{
    Place(69, 0, 33, 5, false, "Europe/Moscow");
    year = 2026;
    SunYear();
    const int june21 = int(DayNumber(2026, 6, 21) - DayNumber(2026, 1, 1)) + 10;
    const int dec21 = int(DayNumber(2026, 12, 21) - DayNumber(2026, 1, 1)) + 10;
    EXPECT_EQ(table[june21], (SunPair{0, 0, SunDay::PolarDay}));
    EXPECT_EQ(table[dec21], (SunPair{0, 0, SunDay::PolarNight}));
}

TEST_F(SunZoneTest, UnknownZoneKeepsTheZoneNumberAndSummerRule)
{
    for (const char* tz : {"Mars/Olympus_Mons", "Europe/Moscow\x01", ""}) {
        LocRecord rec;  // the defaults
        year = 2002;
        loc = rec;
        SunYear();
        const Calendar::SunTable plain = table;
        rec.Tz = tz;
        loc = rec;
        SunYear();
        EXPECT_EQ(table, plain) << tz;
    }
}

TEST_F(SunZoneTest, TablesWithoutAZoneAreThoseOfTheLastBuild)
{
    // Computed by the build before zones could be named, over the places and years of the digest.
    EXPECT_EQ(SunTablesDigest(), "b40a602ecd9e27f43c4dc25571e2237eafa5a0daba06b72121c2ab05fe2344c6");
}

}  // namespace
