#include "astro/sun.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <optional>

#include "core/location_file.h"
#include "core/style_shift.h"
#include "core/time_zone.h"

namespace {

// The method's own value of pi; the full-precision one would move some times by a minute.
constexpr double PI = 3.14159265359;
constexpr double kTropicalYear = 365.2422;
constexpr double kEpochOffset = 2.3578;
constexpr double kObliquity = 0.4092797096;
constexpr double kHorizon = 285.4136925786515 / 180;  // zenith distance 90.85 degrees

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

double RoundHalfEven(double x)
{
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// Table index of the Saturday among 24..30 of the month. The weekday is that of the true
// year: for the years 30..99 MakeDate would name a day 1900 years later.
int SaturdayIndex(int32_t year, int month)
{
    const int64_t jan1 = DayNumber(year, 1, 1);
    for (int day = 24; day <= 30; ++day) {
        const int64_t n = DayNumber(year, month, day);
        if (WeekdayOf(DateValue(n)) == 6) return int(n - jan1) + 10;
    }
    return -1;  // unreachable: seven consecutive days hold a Saturday
}

struct SummerWindow {
    int start, end;  // summer time on start < i <= end
};

SummerWindow SummerWindowOf(int32_t year)
{
    return {SaturdayIndex(year, 3), SaturdayIndex(year, 10)};
}

// The place's offsets from mean solar time, in whole seconds; with a zone of the database,
// the zone's offset of each moment instead of the zone number and the summer rule.
struct ClockOffsets {
    int lonSeconds, zoneSeconds;
    std::optional<QTimeZone> zone;
    int eastSeconds = 0;  // the true longitude, west negative, which the zone's offset needs
};

ClockOffsets ClockOffsetsOf(const LocRecord& loc)
{
    ClockOffsets o{int(std::llround(LonTime(loc.Dol_Gr, loc.Dol_Min) * 86400)),
                   int(std::llround(MakeTime(loc.H_Po, 0, 0) * 86400)), ZoneOf(loc)};
    if (o.zone) {
        const NamedLongitude lon = LongitudeOf(loc);
        o.eastSeconds = (lon.west ? -1 : 1) * int(std::llround(LonTime(lon.deg, lon.min) * 86400));
    }
    return o;
}

int32_t ClockTime(DateValue meanTime, const ClockOffsets& o, int dstSeconds)
{
    const int64_t minutes = std::llround(meanTime * 1440);
    return int32_t(minutes * 60 - o.lonSeconds + o.zoneSeconds + dstSeconds);
}

// The clock time of a moment of mean solar time on day `day`, as the zone's clocks showed it
// then; before the database's history, the local mean time of the zone's city.
int32_t ZoneClockTime(DateValue meanTime, const ClockOffsets& o, int64_t day)
{
    const int64_t seconds = std::llround(meanTime * 1440) * 60 - o.eastSeconds;  // from 0:00 UTC
    constexpr int64_t kUnixDay = 25569;                                            // 1 January 1970
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(((day - kUnixDay) * 86400 + seconds) * 1000, QTimeZone::utc());
    return int32_t(seconds + o.zone->offsetFromUtc(utc));
}

// What sunrise and sunset of one day share: the declination and the equation of time.
struct DayGeometry {
    SunDay day = SunDay::Times;
    double h0 = 0, e = 0;  // for SunDay::Times
};

// The latitude's terms, the same for every day at one place.
struct Latitude {
    double degrees, sinPhi, cosPhi;
};

Latitude LatitudeTermsOf(const LocRecord& loc)
{
    const double latDeg = LatitudeOf(loc);
    const double phi = latDeg * PI / 180;
    return {latDeg, std::sin(phi), std::cos(phi)};
}

DayGeometry GeometryOf(int32_t year, float dayPos, const Latitude& lat)
{
    const double d = dayPos;
    const double latDeg = lat.degrees;
    // The Julian-Gregorian difference of January of the year; from the year itself so that
    // a neighbouring year's day can be computed too.
    const int64_t y1 = int64_t(year) - 1;
    const int64_t s = JulianLag(int(y1));
    const double dayCount = double(FloorDiv(y1, 4) + 365 * int64_t(year) - s);
    const double L = 2 * PI * (dayCount - kEpochOffset) / kTropicalYear + d * 2 * PI / kTropicalYear;
    const double delta = ArcSin(std::sin(kObliquity) * std::sin(L - PI / 2));

    DayGeometry g;
    if (std::fabs(latDeg) >= 90) {
        // At a pole the hour-angle equation divides by zero: the Sun circles at an altitude
        // equal to its declination (taken towards that pole) the whole day.
        const double altitude = latDeg > 0 ? delta : -delta;
        g.day = altitude > PI / 2 - kHorizon ? SunDay::PolarDay : SunDay::PolarNight;
        return g;
    }

    const double cosH = (std::cos(kHorizon) - std::sin(delta) * lat.sinPhi) / (std::cos(delta) * lat.cosPhi);
    if (cosH > 1 || cosH < -1) {
        g.day = cosH > 1 ? SunDay::PolarNight : SunDay::PolarDay;
        return g;
    }

    g.h0 = ArcCos(cosH);
    g.e = 10.49721 * std::sin(4 * PI * (d + 5.83709) / kTropicalYear)
        + 6.228674 * std::sin(2 * PI * (d - 22.9975) / kTropicalYear)
        - 2.20532 * std::sin(PI * (d - 10.9782) / kTropicalYear);
    return g;
}

DateValue EventOf(const DayGeometry& g, uint8_t event, float dayPos)
{
    const double x = event != 0 ? PI - g.h0 : PI + g.h0;
    const double t = (g.e * PI / 720 + x + SunsetAdjust(dayPos, event)) * 12 / PI;
    const double h = std::floor(t);
    const double m = RoundHalfEven(60 * (t - h));
    return (60 * h + m) / 1440;
}

SunPair Entry(int32_t year, int index, bool summerTime, const SummerWindow& w, const ClockOffsets& o,
             const Latitude& lat)
{
    const float dayPos = float(index + 0.5);
    const DayGeometry g = GeometryOf(year, dayPos, lat);
    if (g.day != SunDay::Times) return {0, 0, g.day};
    if (o.zone) {
        const int64_t day = DayNumber(year, 1, 1) + index - 10;
        return {ZoneClockTime(EventOf(g, 1, dayPos), o, day), ZoneClockTime(EventOf(g, 0, dayPos), o, day)};
    }
    const int dstSeconds = (summerTime && w.start < index && index <= w.end) ? 3600 : 0;
    return {ClockTime(EventOf(g, 1, dayPos), o, dstSeconds), ClockTime(EventOf(g, 0, dayPos), o, dstSeconds)};
}

}  // namespace

double LatitudeOf(const LocRecord& rec)
{
    const double minutes = rec.Shyr_Min / 60.0;
    return rec.Shyr_Gr < 0 ? rec.Shyr_Gr - minutes : rec.Shyr_Gr + minutes;
}

Calendar::SunTable SunTableOf(int32_t year, const LocRecord& loc)
{
    const SummerWindow w = SummerWindowOf(year);
    const ClockOffsets o = ClockOffsetsOf(loc);
    const Latitude lat = LatitudeTermsOf(loc);
    Calendar::SunTable tab;
    for (int i = 0; i < int(tab.size()); ++i) tab[i] = Entry(year, i, loc.SummerTime, w, o, lat);
    return tab;
}

SunPair SunEntry(int32_t year, int index, const LocRecord& loc)
{
    return Entry(year, index, loc.SummerTime, SummerWindowOf(year), ClockOffsetsOf(loc), LatitudeTermsOf(loc));
}

namespace {

template <typename Table> SunPair EntryOfDay(DateValue d, int32_t tableYear, const Table& tab, const LocRecord& loc)
{
    const int32_t year = YearOf(d);
    const int index = int(std::floor(d) - double(DayNumber(year, 1, 1))) + 10;
    if (year == tableYear) return tab[index];
    return SunEntry(year, index, loc);
}

}  // namespace

SunPair SunEntryOf(DateValue d, int32_t tableYear, const Calendar::SunTable& tab, const LocRecord& loc)
{
    return EntryOfDay(d, tableYear, tab, loc);
}

SunPair SunEntryOf(DateValue d, int32_t tableYear, const SunYearTable& tab, const LocRecord& loc)
{
    return EntryOfDay(d, tableYear, tab, loc);
}

struct SunYearTable::Terms {
    SummerWindow summer;
    ClockOffsets offsets;
    Latitude latitude;
};

void SunYearTable::Reset(int32_t year, const LocRecord& loc)
{
    if (Holds(year, loc)) return;
    year_ = year;
    loc_ = loc;
    terms_ = std::make_shared<const Terms>(Terms{SummerWindowOf(year), ClockOffsetsOf(loc), LatitudeTermsOf(loc)});
    known_.reset();
}

const SunPair& SunYearTable::operator[](int i) const
{
    if (terms_ && !known_[size_t(i)]) {
        entries_[size_t(i)] = Entry(year_, i, loc_.SummerTime, terms_->summer, terms_->offsets, terms_->latitude);
        known_[size_t(i)] = true;
    }
    return entries_[size_t(i)];
}

const Calendar::SunTable& SunYearTable::Whole() const
{
    for (int i = 0; i < int(entries_.size()); ++i) (*this)[i];
    return entries_;
}

std::optional<DateValue> SunEvent(uint8_t event, int32_t year, float dayPos, const LocRecord& loc)
{
    const DayGeometry g = GeometryOf(year, dayPos, LatitudeTermsOf(loc));
    if (g.day != SunDay::Times) return std::nullopt;
    return EventOf(g, event, dayPos);
}

double SunsetAdjust(float dayPos, uint8_t event)
{
    if (event != 0) return 0;
    const double d = dayPos;
    const double q = d / kTropicalYear;
    const double k = q - std::floor(q) > 0.5 ? -2 : 12;
    return k * std::sin(2 * PI * (d - 11) / kTropicalYear) * PI / 720;
}

DateValue LonTime(int degrees, int minutes) { return (240.0 * degrees + 4.0 * minutes) / 86400.0; }

double ArcSin(double x)
{
    if (x == 1) return PI / 2;
    if (x == -1) return -PI / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

double ArcCos(double x) { return PI / 2 - ArcSin(x); }
