#pragma once
// The calendar's module state. Every procedure reads and writes it directly.
#include <array>
#include <cstdint>

#include "core/datevalue.h"

// The place for sunrise and sunset; the first 9 bytes of the record in Calendar.ini.
struct LocRecord {
    int16_t Shyr_Gr = 53;      // latitude, whole degrees, -90..90, north positive
    uint8_t Shyr_Min = 53;     // latitude minutes
    uint8_t Dol_Gr = 27;       // longitude, whole degrees east, 0..180
    uint8_t Dol_Min = 34;      // longitude minutes
    uint8_t H_Po = 2;          // time zone, hours east of Greenwich, 1..24
    Boolean SummerTime = True;
    // Byte 8, filler to older readers: kWestMark says that the longitude and zone above hold
    // a western longitude by the western rule (core/location_file.h).
    uint8_t West = 0;
};

struct SunPair {
    DateValue rise = 0;
    DateValue set = 0;
};

namespace Calendar {

inline DateValue CurDate = 0;        // the selected day, always Gregorian
inline int32_t CurYear = 0;          // displayed year, in the style shown
inline uint8_t CurMonth = 0;         // displayed month, in the style shown
inline int16_t TrueYear = 0;         // year the selected day really belongs to (years 1..99)
inline std::array<uint8_t, 13> MonthLen{};  // index 1..12
inline uint8_t SelCell = 37;         // marked grid cell, 37 = none
inline uint8_t FirstWeekday = 0;     // weekday of day 1 of the displayed month
inline Boolean CenturyFlag = False;
inline std::array<float, 2> NewMoon{32, 32};
inline std::array<float, 2> FullMoon{32, 32};
inline std::array<SunPair, 376> SunTab{};  // entry 10 + k = day k + 1 of CurYear
inline LocRecord LocRec;
inline uint8_t PanelTab = 1;         // 1 Orthodox page in front, 0 holiday page
inline int16_t SearchPos = -1;
inline uint8_t MainLoaded = 0;       // set by the first month-grid fill
// The style shown: the check mark of menuGrig (true: Gregorian, new style).
inline Boolean GrigStyle = True;

// Back to the state of a freshly started process.
void Reset();

// All of the state above, to run the same procedures again from one starting point.
struct Snapshot {
    DateValue CurDate;
    int32_t CurYear;
    uint8_t CurMonth;
    int16_t TrueYear;
    std::array<uint8_t, 13> MonthLen;
    uint8_t SelCell, FirstWeekday;
    Boolean CenturyFlag;
    std::array<float, 2> NewMoon, FullMoon;
    std::array<SunPair, 376> SunTab;
    LocRecord LocRec;
    uint8_t PanelTab;
    int16_t SearchPos;
    uint8_t MainLoaded;
    Boolean GrigStyle;
};
Snapshot Save();
void Restore(const Snapshot& s);

}  // namespace Calendar
