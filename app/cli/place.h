#pragma once
// The place for sunrise and sunset as the user names it, and the record that computes it.
#include <QByteArray>
#include <QString>
#include <optional>

#include "core/calendar_state.h"

struct Place {
    int latDeg = 53, latMin = 53;  // degrees -90..90, north positive; the minutes lie on its side
    int lonDeg = 27, lonMin = 34;  // 0..180, east unless west
    bool west = false;
    int zone = 2;  // hours east of Greenwich, 1..24
    bool summerTime = true;
    QByteArray tz;  // a zone of the database whose clocks give the times; empty for zone and summer
};

Place PlaceOf(const LocRecord& rec);

// A western longitude is kept by the record's western rule (core/location_file.h), which
// PlaceOf reads back.
LocRecord LocRecOf(const Place& p);

// "D:M" with an optional sign, D at most maxDeg and M 0..59, the whole at most maxDeg:00.
// A negative value needs whole degrees, which carry the sign for the minutes ("-0:30" fails).
struct Angle {
    int deg = 0, min = 0;
    bool negative = false;
};
std::optional<Angle> ParseAngle(const QString& text, int maxDeg);

// What the command line changes of the place read from Calendar.ini.
struct PlaceOverride {
    std::optional<Angle> lat, lon;
    std::optional<int> zone;
    std::optional<bool> summerTime;
    std::optional<QByteArray> tz;  // a zone the database knows
    bool any() const { return lat || lon || zone || summerTime || tz; }
};
// A zone given takes the zones' table's coordinates of its city for those not given (the
// place's own when the table lacks the zone); a zone number or summer time given unties the
// place from its zone, as in the settings.
Place Overridden(Place p, const PlaceOverride& o);
