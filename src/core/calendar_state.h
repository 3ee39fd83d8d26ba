#pragma once
// The main form's own storage. The computations take what they need of it as arguments.
#include <QByteArray>
#include <array>
#include <cstdint>

#include "core/datevalue.h"
#include "core/selected_day.h"

// The place for sunrise and sunset, as the record in Calendar.ini holds it.
struct LocRecord {
    int16_t Shyr_Gr = 53;      // latitude, whole degrees, -90..90, north positive
    uint8_t Shyr_Min = 53;     // latitude minutes
    uint8_t Dol_Gr = 27;       // longitude, whole degrees east, 0..180
    uint8_t Dol_Min = 34;      // longitude minutes
    uint8_t H_Po = 2;          // time zone, hours east of Greenwich, 1..24
    bool SummerTime = true;
    // Byte 8, filler to older readers: kWestMark says that the longitude and zone above hold
    // a western longitude by the western rule (core/location_file.h).
    uint8_t West = 0;
    // Bytes 9.., NUL-terminated ASCII: a time zone of the database (such as "Europe/Moscow")
    // whose offsets turn sunrise and sunset into clock time; empty for the zone and summer rule.
    QByteArray Tz{};
    bool operator==(const LocRecord&) const = default;
};

struct SunPair {
    DateValue rise = 0;
    DateValue set = 0;
    bool operator==(const SunPair&) const = default;
};

namespace Calendar {

using MonthLenTable = std::array<uint8_t, 13>;  // index 1..12
using MoonDays = std::array<float, 2>;
using SunTable = std::array<SunPair, 376>;      // entry 10 + k = day k + 1 of CurYear

// The state, written once: each entry is (type, name, value in a freshly started process).
// Reset, Save and Restore are made from this list, so no field can be left out of one of them.
#define DIRIREZUD_CALENDAR_STATE(X)                                                              \
    X(DateValue, CurDate, 0)              /* the selected day, always Gregorian */                \
    X(int32_t, CurYear, 0)                /* displayed year, in the style shown */                \
    X(uint8_t, CurMonth, 0)               /* displayed month, in the style shown */               \
    X(int16_t, TrueYear, 0)               /* year the selected day really belongs to (1..99) */   \
    X(MonthLenTable, MonthLen, {})                                                               \
    X(uint8_t, SelCell, 37)               /* marked grid cell, 37 = none */                       \
    X(uint8_t, FirstWeekday, 0)           /* weekday of day 1 of the displayed month */           \
    X(bool, CenturyFlag, false)                                                                  \
    X(MoonDays, NewMoon, (MoonDays{32, 32}))                                                      \
    X(MoonDays, FullMoon, (MoonDays{32, 32}))                                                     \
    X(SunTable, SunTab, {})                                                                      \
    X(LocRecord, LocRec, {})              /* the place for sunrise and sunset */                  \
    X(uint8_t, PanelTab, 1)               /* 1 Orthodox page in front, 0 holiday page */          \
    X(int16_t, SearchPos, -1)                                                                    \
    X(bool, GrigStyle, true)              /* the style shown: menuGrig's check mark (new style) */

#define DIRIREZUD_DECLARE(type, name, init) inline type name = init;
DIRIREZUD_CALENDAR_STATE(DIRIREZUD_DECLARE)
#undef DIRIREZUD_DECLARE

// The selected day and the displayed year, as the computations take them.
inline SelectedDay Selected() { return {CurDate, TrueYear, CurYear, GrigStyle}; }

// Back to the state of a freshly started process.
void Reset();

// All of the state above, to run the same procedures again from one starting point.
struct Snapshot {
#define DIRIREZUD_FIELD(type, name, init) type name;
    DIRIREZUD_CALENDAR_STATE(DIRIREZUD_FIELD)
#undef DIRIREZUD_FIELD
    bool operator==(const Snapshot&) const = default;
};
Snapshot Save();
void Restore(const Snapshot& s);

}  // namespace Calendar
