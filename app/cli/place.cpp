#include "cli/place.h"

#include <QRegularExpression>

#include "core/location_file.h"

Place PlaceOf(const LocRecord& rec)
{
    const NamedLongitude lon = LongitudeOf(rec);
    return {rec.Shyr_Gr, rec.Shyr_Min, lon.deg, lon.min, lon.west, lon.zone, rec.SummerTime != 0};
}

LocRecord LocRecOf(const Place& p)
{
    LocRecord rec;
    rec.Shyr_Gr = int16_t(p.latDeg);
    rec.Shyr_Min = uint8_t(p.latMin);
    SetLongitude(rec, {p.lonDeg, p.lonMin, p.west, p.zone});
    rec.SummerTime = ToBoolean(p.summerTime);
    return rec;
}

std::optional<Angle> ParseAngle(const QString& text, int maxDeg)
{
    static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d{1,3}):(\\d{1,2})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    Angle a{m.captured(2).toInt(), m.captured(3).toInt(), m.captured(1) == QLatin1String("-")};
    if (a.min > 59 || a.deg > maxDeg || (a.deg == maxDeg && a.min > 0)) return std::nullopt;
    if (a.negative && a.deg == 0 && a.min > 0) return std::nullopt;
    if (a.deg == 0 && a.min == 0) a.negative = false;
    return a;
}

Place Overridden(Place p, const PlaceOverride& o)
{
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
