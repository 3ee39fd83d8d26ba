#pragma once
// The calendar's values that the computations take and the main form holds: the place, the
// sun table, the month lengths, the moon's days.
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

// What the Sun does on a day at the place: rises and sets, or stays up or down all day.
enum class SunDay : uint8_t { Times, PolarDay, PolarNight };

struct SunPair {
    // Local clock times in seconds from the day's midnight, possibly below 0 or past one day;
    // both 0 on a polar day or night.
    int32_t rise = 0;
    int32_t set = 0;
    SunDay day = SunDay::Times;
    bool polar() const { return day != SunDay::Times; }
    bool operator==(const SunPair&) const = default;
};

// A clock time of the sun table as the day fraction that HourOf and MinuteOf read.
constexpr DateValue DayFraction(int32_t seconds) { return seconds / 86400.0; }

namespace Calendar {

using MonthLenTable = std::array<uint8_t, 13>;  // index 1..12
using MoonDays = std::array<float, 2>;
using SunTable = std::array<SunPair, 376>;      // entry 10 + k = day k + 1 of CurYear

}  // namespace Calendar
