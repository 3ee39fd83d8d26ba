#include "cli/place.h"

#include "cli/scan.h"
#include "core/location_file.h"
#include "core/time_zone.h"

Place PlaceOf(const LocRecord& rec)
{
    const NamedLongitude lon = LongitudeOf(rec);
    return {rec.Shyr_Gr, rec.Shyr_Min, lon.deg, lon.min, lon.west, lon.zone, rec.SummerTime, rec.Tz};
}

LocRecord LocRecOf(const Place& p)
{
    LocRecord rec;
    rec.Shyr_Gr = int16_t(p.latDeg);
    rec.Shyr_Min = uint8_t(p.latMin);
    SetLongitude(rec, {p.lonDeg, p.lonMin, p.west, p.zone});
    rec.SummerTime = p.summerTime;
    rec.Tz = p.tz;
    return rec;
}

std::optional<Angle> ParseAngle(const QString& text, int maxDeg)
{
    const QStringView t = text;
    const bool sign = !t.isEmpty() && (t[0] == u'+' || t[0] == u'-');
    const qsizetype deg = sign ? 1 : 0, degEnd = scan::DigitsFrom(t, deg);
    if (degEnd == deg || degEnd - deg > 3 || degEnd == t.size() || t[degEnd] != u':') return std::nullopt;
    const qsizetype min = degEnd + 1, minEnd = scan::DigitsFrom(t, min);
    if (minEnd == min || minEnd - min > 2 || !scan::AtEnd(t, minEnd)) return std::nullopt;
    Angle a{t.mid(deg, degEnd - deg).toInt(), t.mid(min, minEnd - min).toInt(), sign && t[0] == u'-'};
    if (a.min > 59 || a.deg > maxDeg || (a.deg == maxDeg && a.min > 0)) return std::nullopt;
    if (a.negative && a.deg == 0 && a.min > 0) return std::nullopt;
    if (a.deg == 0 && a.min == 0) a.negative = false;
    return a;
}

Place Overridden(Place p, const PlaceOverride& o)
{
    if (o.tz) {
        const QTimeZone zone(*o.tz);
        if (const ZoneCity* city = FindZoneCity(ZoneCities(), *o.tz); city && zone.isValid())
            p = PlaceOf(PlaceOfCity(*city, zone, QDateTime::currentDateTimeUtc()));
        p.tz = *o.tz;
    } else if (o.zone || o.summerTime) {
        p.tz.clear();
    }
    if (o.lat) {
        p.latDeg = o.lat->negative ? -o.lat->deg : o.lat->deg;
        p.latMin = o.lat->min;
    }
    if (o.lon) {
        p.lonDeg = o.lon->deg;
        p.lonMin = o.lon->min;
        // 180 degrees west is the meridian of 180 east, as the settings store it.
        p.west = o.lon->negative && o.lon->deg < 180;
    }
    if (o.zone) p.zone = *o.zone;
    if (o.summerTime) p.summerTime = *o.summerTime;
    return p;
}
