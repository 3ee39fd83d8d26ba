#include <gtest/gtest.h>

#include <cmath>

#include "astro/sun.h"

namespace {

class SunTest : public ::testing::Test {
protected:
    int32_t year = 2002;
    LocRecord loc;
    Calendar::SunTable table{};

    // The main form's filling of its table.
    void SunYear() { table = SunTableOf(year, loc); }

    void Place(int16_t latDeg, uint8_t latMin, uint8_t lonDeg, uint8_t lonMin, uint8_t zone, bool summer)
    {
        loc = {latDeg, latMin, lonDeg, lonMin, zone, summer};
    }
};

// Seconds after midnight of the clock time a table value reads as.
// A time of the table as the clock shows it, within one day.
int ClockSeconds(int32_t seconds)
{
    const DateValue v = DayFraction(seconds);
    return HourOf(v) * 3600 + MinuteOf(v) * 60 + SecondOf(v);
}
int Hms(int h, int m, int s) { return h * 3600 + m * 60 + s; }

int IndexOf(int year, int month, int day)
{
    return int(DayNumber(year, month, day) - DayNumber(year, 1, 1)) + 10;
}

TEST_F(SunTest, TableAtTheDefaultPlace)
{
    SunYear();
    struct Row { int index; int rise, set; } rows[] = {
        {10, Hms(8, 28, 44), Hms(15, 58, 44)},   // 1 January
        {98, Hms(5, 48, 44), Hms(18, 42, 44)},   // Saturday before the last Sunday of March
        {99, Hms(6, 46, 44), Hms(19, 43, 44)},   // first day of summer time
        {181, Hms(4, 37, 44), Hms(21, 47, 44)},  // 21 June
        {308, Hms(7, 58, 44), Hms(17, 47, 44)},  // last day of summer time
        {309, Hms(7, 0, 44), Hms(16, 45, 44)},
    };
    for (const Row& r : rows) {
        const SunPair& e = table[r.index];
        EXPECT_EQ(ClockSeconds(e.rise), r.rise) << r.index;
        EXPECT_EQ(ClockSeconds(e.set), r.set) << r.index;
    }
    // Before the corrections: 8:19 local mean time (T = 8.3242 h, minutes 19.45 rounded).
    EXPECT_EQ(SunEvent(1, 2002, 10.5f, loc), (8 * 60 + 19) / 1440.0);
    EXPECT_EQ(LonTime(27, 34), 6616 / 86400.0);  // 1:50:16
}

TEST_F(SunTest, SummerTimeCoversLastSundayOfMarchToSaturdayBeforeLastSundayOfOctober)
{
    struct Case { int year; } cases[] = {{2002}, {2003}, {1}, {50}, {75}, {99}, {1900}, {3000}};
    for (const Case& c : cases) {
        year = c.year;
        loc.SummerTime = true;
        SunYear();
        const auto on = table;
        loc.SummerTime = false;
        SunYear();
        const auto off = table;
        int first = -1, last = -1;
        for (int i = 0; i < 376; ++i) {
            const int d = on[i].rise - off[i].rise;
            if (d == 0) continue;
            EXPECT_EQ(d, 3600) << c.year << " " << i;
            EXPECT_EQ(on[i].set - off[i].set, 3600) << c.year << " " << i;
            if (first < 0) first = i;
            last = i;
        }
        // The weekday of the true day, also for the years 30..99 that dates store 1900 years on.
        const int64_t jan1 = DayNumber(c.year, 1, 1);
        const DateValue firstDay = DateValue(jan1 + first - 10), lastDay = DateValue(jan1 + last - 10);
        EXPECT_EQ(WeekdayOf(firstDay), 7) << c.year;
        EXPECT_EQ(WeekdayOf(lastDay), 6) << c.year;
        EXPECT_GE(first, IndexOf(c.year, 3, 25)) << c.year;
        EXPECT_LE(first, IndexOf(c.year, 3, 31)) << c.year;
        EXPECT_GE(last, IndexOf(c.year, 10, 24)) << c.year;
        EXPECT_LE(last, IndexOf(c.year, 10, 30)) << c.year;
    }
}

TEST_F(SunTest, PolarDayAndNight)
{
    const SunDay day = SunDay::PolarDay, night = SunDay::PolarNight;
    const int june21 = IndexOf(2002, 6, 21), dec21 = IndexOf(2002, 12, 21), mar21 = IndexOf(2002, 3, 21);
    struct Case { int16_t deg; uint8_t min; int index; SunDay want; } cases[] = {
        {68, 58, june21, day}, {68, 58, dec21, night},
        {-68, 58, june21, night}, {-68, 58, dec21, day},
        // The exact poles: the Sun's altitude there is its declination, towards that pole.
        {90, 0, june21, day}, {90, 0, dec21, night},
        {-90, 0, june21, night}, {-90, 0, dec21, day},
        // Just after the equinox the Sun is a little below the equator but above the
        // method's horizon (-0.85 degrees) at both poles.
        {90, 0, mar21, day}, {-90, 0, mar21, day},
        {90, 59, june21, day},  // past the pole reads as the pole
    };
    for (const Case& c : cases) {
        Place(c.deg, c.min, 27, 34, 2, true);
        SunYear();
        const SunPair& e = table[c.index];
        EXPECT_EQ(e, (SunPair{0, 0, c.want})) << c.deg << "°" << int(c.min) << " " << c.index;
    }
}

TEST_F(SunTest, SouthernLatitudeIsSouthByItsMinutesToo)
{
    EXPECT_NEAR(LatitudeOf({-33, 52, 0, 0, 1, false}), -33.8667, 1e-4);
    EXPECT_NEAR(LatitudeOf({33, 52, 0, 0, 1, false}), 33.8667, 1e-4);
    // Sydney, standard time: at -32.1333 these would be 6:56 / 17:01 and 4:46 / 19:02.
    Place(-33, 52, 151, 12, 10, false);
    SunYear();
    struct Row { int index; int rise, set; } rows[] = {
        {IndexOf(2002, 6, 21), Hms(7, 0, 12), Hms(16, 56, 12)},
        {IndexOf(2002, 12, 21), Hms(4, 42, 12), Hms(19, 7, 12)},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(ClockSeconds(table[r.index].rise), r.rise) << r.index;
        EXPECT_EQ(ClockSeconds(table[r.index].set), r.set) << r.index;
    }
}

TEST_F(SunTest, TimesAcrossMidnightReadAsTheTimeOfDay)
{
    // 180 degrees east in zone 1: sunrise falls before local midnight of the zone's clock.
    Place(53, 53, 180, 0, 1, false);
    SunYear();
    const SunPair& e = table[10];
    EXPECT_LT(e.rise, 0);
    // 8:19 mean time - 12:00 + 1:00 = 21:19 of the day before.
    EXPECT_EQ(ClockSeconds(e.rise), Hms(21, 19, 0));
}

TEST_F(SunTest, DayOutsideTheDisplayedYearIsComputedForItsOwnYear)
{
    year = 2003;
    SunYear();
    const auto table2003 = table;
    year = 2002;
    SunYear();
    struct Case { int y, m, d; } cases[] = {{2003, 1, 1}, {2003, 6, 15}, {2003, 3, 30}};
    for (const Case& c : cases) {
        const SunPair e = SunEntryOf(MakeDate(c.y, c.m, c.d), year, table, loc);
        const SunPair& want = table2003[IndexOf(c.y, c.m, c.d)];
        EXPECT_EQ(e.rise, want.rise) << c.m << "/" << c.d;
        EXPECT_EQ(e.set, want.set) << c.m << "/" << c.d;
    }
    // A day of the displayed year is read from the table.
    table[IndexOf(2002, 5, 5)].rise = 3 * 3600;
    EXPECT_EQ(SunEntryOf(MakeDate(2002, 5, 5), year, table, loc).rise, 3 * 3600);
}

// The table filled as it is read: asked out of order, after a change of year or place and back,
// and through a copy made halfway, each entry is the whole year's.
TEST_F(SunTest, ATableReadEntryByEntryIsTheWholeYearsTable)
{
    const LocRecord minsk, murmansk{68, 58, 33, 5, 3, false}, moscow{55, 45, 37, 37, 3, false, 0, "Europe/Moscow"};
    const struct {
        int32_t year;
        LocRecord loc;
    } steps[] = {{2002, minsk}, {2003, minsk}, {2003, murmansk}, {2002, moscow}, {2002, minsk}, {1900, murmansk}};
    SunYearTable lazy;
    EXPECT_EQ(lazy[100], SunPair{});  // nothing is worked out before a year and a place are given
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.year << " at " << step.loc.Shyr_Gr);
        const Calendar::SunTable whole = SunTableOf(step.year, step.loc);
        lazy.Reset(step.year, step.loc);
        ASSERT_TRUE(lazy.Holds(step.year, step.loc));
        // A third of the entries in a scattered order, the rest through a copy.
        for (int k = 0; k < 125; ++k) {
            const int i = k * 149 % 376;
            EXPECT_EQ(lazy[i], whole[size_t(i)]) << i;
        }
        const SunYearTable copy = lazy;
        EXPECT_TRUE(copy == lazy);
        EXPECT_EQ(copy.Whole(), whole);
        EXPECT_EQ(lazy.Whole(), whole);
    }
    SunYearTable other;
    other.Reset(2002, murmansk);
    EXPECT_FALSE(other == lazy);
}

TEST_F(SunTest, ArcSinAndArcCosEnds)
{
    const double pi = 3.14159265359;
    EXPECT_EQ(ArcSin(1), pi / 2);
    EXPECT_EQ(ArcSin(-1), -pi / 2);
    EXPECT_EQ(ArcCos(1), 0);
    EXPECT_EQ(ArcCos(-1), pi);
    EXPECT_EQ(ArcCos(0), pi / 2);
    EXPECT_NEAR(ArcSin(0.5), std::asin(0.5), 1e-12);
    EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-11);
}

// Every place the settings allow gives a table of times within a day of midnight or polar
// days and nights, these only where they can be.
TEST_F(SunTest, EveryPlaceGivesATable)
{
    struct Meridian { uint8_t deg, min, zone; } meridians[] = {{0, 0, 1}, {180, 59, 24}, {27, 34, 2}};
    for (int y : {1, 2002, 3000}) {
        year = y;
        for (int lat = -90; lat <= 90; ++lat) {
            for (uint8_t latMin : {uint8_t(0), uint8_t(59)}) {
                for (const Meridian& m : meridians) {
                    Place(int16_t(lat), latMin, m.deg, m.min, m.zone, true);
                    SunYear();
                    for (int i = 0; i < 376; ++i) {
                        const SunPair& e = table[i];
                        if (e.polar()) {
                            ASSERT_GE(std::abs(lat), 65) << year << " " << lat << " " << i;
                            continue;
                        }
                        for (int32_t v : {e.rise, e.set}) {
                            ASSERT_GT(v, -86400) << year << " " << lat << " " << i;
                            ASSERT_LT(v, 3 * 86400) << year << " " << lat << " " << i;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
