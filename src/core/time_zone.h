#pragma once
// Places tied to a zone of the time-zone database: the zones' table with their cities, and
// what a record of such a place holds.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <vector>

#include "core/calendar_state.h"

// The id lies in the record from byte 9 on, NUL-terminated.
constexpr int kZoneIdOffset = 9;
constexpr int kZoneIdMax = 128 - kZoneIdOffset - 1;

// An id as the database spells them ("Europe/Moscow", "Etc/GMT+3"); anything else in the
// record's bytes is filler.
bool ZoneIdWellFormed(const QByteArray& id);

// The record's zone when the database knows it; otherwise the zone number and summer rule hold.
std::optional<QTimeZone> ZoneOf(const LocRecord& rec);

struct ZoneCity {
    QByteArray id;
    QString name;                  // the city, in Russian where the locale data has it
    int latMinutes = 0, lonMinutes = 0;  // minutes of arc, north and east positive
};

// The lines of zone1970.tab, in the file's order; a malformed line is skipped. The names are
// taken from the ids here (the city's part, blanks for underscores).
std::vector<ZoneCity> ParseZoneTab(const QByteArray& text);
// Gives each city its Russian name where the locale data has one, and sorts by name.
void NameAndSort(std::vector<ZoneCity>& cities);

// Where the zones' table is read from; tests point it elsewhere.
extern QString ZoneTabPath;
// The table at ZoneTabPath, named and sorted, read once per path; empty when it cannot be read.
const std::vector<ZoneCity>& ZoneCities();
const ZoneCity* FindZoneCity(const std::vector<ZoneCity>& cities, const QByteArray& id);

// The place of a city with its zone named. The zone number is the zone's standard offset at
// `now` in whole hours east (1..24) and the summer flag whether it changes to summer time in
// the year from `now`, so that a reader without the database still sees a sensible place.
LocRecord PlaceOfCity(const ZoneCity& city, const QTimeZone& zone, const QDateTime& now);

// Where the desktop names its zone; tests point them elsewhere.
struct SystemZoneFiles {
    QByteArray localtime = "/etc/localtime", tz = "/etc/TZ", timezone = "/etc/timezone";
};
// The desktop's zone as QTimeZone::systemTimeZoneId() names it, found as it finds it: $TZ, then
// the zone file that localtime links to, then the text of /etc/TZ, then of /etc/timezone; Qt
// itself is asked only when none of them names one. Qt would read and parse the zone first.
QByteArray SystemZoneId(const SystemZoneFiles& files = {});

// The place a first start writes: the desktop zone's city when the table has it (also under
// a newer name of the zone), else the defaults.
LocRecord FirstStartPlace(const QByteArray& systemZoneId, const std::vector<ZoneCity>& cities,
                          const QDateTime& now);
// The same with the table at ZoneTabPath: the cities are named and sorted only where more than
// one of them could be the desktop's zone (naming them all takes longer than all else a start does).
LocRecord FirstStartPlace(const QByteArray& systemZoneId, const QDateTime& now);
