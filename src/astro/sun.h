#pragma once
// Sunrise and sunset of every day of a year at a place, by a closed-form approximation whose
// constants are part of the method and stay as they are.
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>

#include "core/calendar_state.h"

// All 376 entries of the year's table at the place. Entry i is the day (i - 10) days after
// 1 January; times are local clock times in seconds, possibly below 0 or past one day.
Calendar::SunTable SunTableOf(int32_t year, const LocRecord& loc);

// One entry as SunTableOf computes it, for any year and any index (also outside 0..375), so
// that a day outside the displayed year can be shown with its own sunrise and sunset.
SunPair SunEntry(int32_t year, int index, const LocRecord& loc);
// The entry of day d, a proleptic Gregorian date whose YearOf is its true year (for the years
// 1..99 not one made by MakeDate's year rule): read from tab, the table of tableYear at the
// place, when d lies in that year, else computed for d's own year.
SunPair SunEntryOf(DateValue d, int32_t tableYear, const Calendar::SunTable& tab, const LocRecord& loc);

// The table of one year at one place, each entry worked out when first read and then kept:
// a month shown reads a month of it, and only the sun command and the printed year read it
// whole. Every entry is the one SunTableOf gives.
class SunYearTable {
public:
    // The table of year at loc; the entries already known stay when both are those it holds.
    void Reset(int32_t year, const LocRecord& loc);
    bool Holds(int32_t year, const LocRecord& loc) const { return terms_ && year_ == year && loc_ == loc; }
    // Entry i, 0..375, of the year and place of the last Reset (zero entries before any).
    const SunPair& operator[](int i) const;
    const Calendar::SunTable& Whole() const;
    // Tables of the same year and place hold the same entries, however many are known yet.
    bool operator==(const SunYearTable& o) const
    {
        return bool(terms_) == bool(o.terms_) && year_ == o.year_ && loc_ == o.loc_;
    }

private:
    struct Terms;  // what every day of the year at the place shares
    int32_t year_ = 0;
    LocRecord loc_{};
    std::shared_ptr<const Terms> terms_;
    mutable std::bitset<376> known_;
    mutable Calendar::SunTable entries_{};
};
SunPair SunEntryOf(DateValue d, int32_t tableYear, const SunYearTable& tab, const LocRecord& loc);

// event 1 sunrise, 0 sunset; dayPos = table index + 0.5. Local mean solar time of the
// place's meridian as a day fraction in whole minutes; none on a polar day or night.
std::optional<DateValue> SunEvent(uint8_t event, int32_t year, float dayPos, const LocRecord& loc);
// Seasonal shift of sunset, radians of hour angle; 0 for sunrise.
double SunsetAdjust(float dayPos, uint8_t event);
// Longitude as a time of day: 4 minutes of time per degree, 4 seconds per minute of arc.
DateValue LonTime(int degrees, int minutes);
double ArcSin(double x);
double ArcCos(double x);

// Latitude in degrees; a southern latitude is south by its minutes as well.
double LatitudeOf(const LocRecord& rec);
