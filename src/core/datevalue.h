#pragma once
// Dates as day counts from 30 December 1899 (day 0) plus the fraction of the day,
// proleptic Gregorian. 0 doubles as the "no date" mark.
//
// Whole days are floor(v) and the time of day is v - floor(v), so a value below 0
// reads as the time before midnight it counts back to (-0.25 is 18:00 of the day before).
#include <cstdint>
#include <functional>

#include "core/style.h"

using DateValue = double;

// Whether the Gregorian year has a 29 February.
constexpr bool IsGregorianLeapYear(int64_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }
// A century year that the Julian calendar counts as leap and the Gregorian does not (1900,
// 2100): the years where the two styles' Februaries differ.
constexpr bool IsGregorianCommonCentury(int64_t y) { return y % 100 == 0 && y % 400 != 0; }
// Whether the year has a 29 February in the calendar named, and a month's days there.
constexpr bool IsLeapYear(Style calendar, int64_t y) { return calendar == Style::Julian ? y % 4 == 0 : IsGregorianLeapYear(y); }
constexpr int MonthLength(Style calendar, int64_t y, int m)
{
    constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(calendar, y) ? 29 : kDays[m];
}

// Days from 30 December 1899 to the given proleptic Gregorian date; no year rule applied.
inline int64_t DayNumber(int64_t year, int month, int day);
// A date by its fields, in whichever calendar the function that gives it names.
struct YearMonthDay {
    int year = 0, month = 0, day = 0;
    bool operator==(const YearMonthDay&) const = default;
};
// The proleptic Gregorian date of a day number, any year; the inverse of DayNumber.
inline YearMonthDay CivilOf(int64_t dayNumber);
// The year, month and day of a date in one conversion, where all three are needed.
inline YearMonthDay FieldsOf(DateValue d);
// The Julian calendar's date of a day number, any year, astronomical numbering.
YearMonthDay JulianCivilOf(int64_t dayNumber);

// Year 0..29 stands for 2000..2029 and 30..99 for 1930..1999; month and day carry over.
inline DateValue MakeDate(int year, int month, int day);
DateValue MakeTime(int hours, int minutes, int seconds);
inline DateValue AddDays(DateValue d, int n);
inline int DaysBetween(DateValue a, DateValue b);
inline int WeekdayOf(DateValue d);  // 1 Monday .. 7 Sunday
inline int YearOf(DateValue d);
inline int MonthOf(DateValue d);
inline int DayOf(DateValue d);
// Time of day, read to the nearest whole second and then truncated to the hour/minute.
inline int HourOf(DateValue d);
inline int MinuteOf(DateValue d);
inline int SecondOf(DateValue d);

// Today, from a clock that tests can replace (nullptr restores the system clock).
DateValue Today();
void SetTodayClock(std::function<DateValue()> clock);

// The conversions are written here, in the header, so that a caller's compiler sees them whole:
// a day is converted a few dozen times for each day shown, often the same day in a row
// (MonthOf, then DayOf), and a call for each would cost more than the arithmetic.
namespace datevalue_detail {

struct Civil {
    int64_t y;
    int m;
    int d;
};
// The same in signed 64-bit arithmetic for any year (H. Hinnant's civil algorithms): days since
// 1 March of year 0, proleptic Gregorian.
Civil CivilFromDaysAnyYear(int64_t z);
int64_t DaysFromCivilAnyYear(int64_t y, int m, int d);

// In unsigned 32-bit arithmetic, its divisions by constants made multiplications (after Neri
// and Schneider's Euclidean affine forms), for the days of a million years and more either side
// of year 0: every date a user can reach. The count is moved on by kEras whole 400-year cycles
// so that it stays positive; 4 * days + 3 and 1461 * year must stay below 2^32.
constexpr int64_t kEras = 3000;
constexpr int64_t kCycleDays = 146097 * kEras, kCycleYears = 400 * kEras;
constexpr int64_t kFastDays = (int64_t(1) << 30) - 1 - kCycleDays;  // days from 1 March of year 0 below this
constexpr int64_t kFastYears = 2'900'000 - kCycleYears;

// Month 3..14 (January and February count as months 13 and 14 of the year before) and day
// 1..31 of the day of a year from 1 March, 0..365.
struct MonthOfYear {
    uint32_t month, day;
};
constexpr MonthOfYear FromMarch(uint32_t dayOfYear)
{
    const uint32_t n = 2141 * dayOfYear + 197913;
    return {n >> 16, (n & 0xffff) / 2141 + 1};
}

// Days from 1 March to the first of month 3..14.
constexpr uint32_t DaysBeforeMonth(uint32_t m) { return (979 * m - 2919) / 32; }

inline Civil CivilFromDays(int64_t z)
{
    if (z < -kCycleDays || z >= kFastDays) [[unlikely]]
        return CivilFromDaysAnyYear(z);
    const uint32_t n = uint32_t(z + kCycleDays);
    const uint32_t n1 = 4 * n + 3;
    const uint32_t century = n1 / 146097, dayOfCentury = n1 % 146097 / 4;
    const uint64_t p = uint64_t(2939745) * (4 * dayOfCentury + 3);  // year of the century above 2^32
    const uint32_t yearOfCentury = uint32_t(p >> 32), dayOfYear = uint32_t(p) / 2939745 / 4;
    const MonthOfYear md = FromMarch(dayOfYear);
    const uint32_t past = dayOfYear >= 306;  // January or February: the year after
    return {int64_t(100 * century + yearOfCentury + past) - kCycleYears, int(md.month - 12 * past), int(md.day)};
}

constexpr int64_t DaysFromCivil(int64_t y, int m, int d)
{
    if (m < 1 || m > 12 || y < -kCycleYears + 1 || y >= kFastYears) [[unlikely]]
        return DaysFromCivilAnyYear(y, m, d);
    const uint32_t before = m <= 2;
    const uint32_t year = uint32_t(y + kCycleYears) - before, century = year / 100;
    const uint32_t days = 1461 * year / 4 - century + century / 4 + DaysBeforeMonth(uint32_t(m) + 12 * before);
    return int64_t(days) - kCycleDays + (int64_t(d) - 1);
}

// 30 December 1899, day 0.
constexpr int64_t kEpoch = DaysFromCivil(1899, 12, 30);

// floor(d) without a call into the maths library; d of a day number is far inside int64_t.
constexpr int64_t WholeDays(DateValue d)
{
    const int64_t t = int64_t(d);
    return t - (double(t) > d);
}

constexpr int64_t SecondsOfDay(DateValue d)
{
    // As llround of the seconds, which are never negative: the whole seconds and what is left
    // over are both exact, so this rounds half away from zero as llround does.
    const double seconds = (d - double(WholeDays(d))) * 86400.0;
    const int64_t whole = int64_t(seconds);
    const int64_t s = whole + (seconds - double(whole) >= 0.5);
    return s >= 86400 ? s - 86400 : s;
}

inline Civil CivilOfDate(DateValue d) { return CivilFromDays(WholeDays(d) + kEpoch); }

}  // namespace datevalue_detail

inline int64_t DayNumber(int64_t year, int month, int day)
{
    return datevalue_detail::DaysFromCivil(year, month, day) - datevalue_detail::kEpoch;
}

inline YearMonthDay CivilOf(int64_t dayNumber)
{
    const datevalue_detail::Civil c = datevalue_detail::CivilFromDays(dayNumber + datevalue_detail::kEpoch);
    return {int(c.y), c.m, c.d};
}

inline YearMonthDay FieldsOf(DateValue d) { return CivilOf(datevalue_detail::WholeDays(d)); }

inline DateValue MakeDate(int year, int month, int day)
{
    int64_t y = year;
    if (y >= 0 && y <= 29) y += 2000;
    else if (y >= 30 && y <= 99) y += 1900;
    // A month outside 1..12 carries into the years either side.
    int m = month;
    if (m < 1 || m > 12) [[unlikely]] {
        const int64_t m0 = int64_t(month) - 1;
        const int64_t years = m0 / 12 - (m0 % 12 < 0);
        y += years;
        m = int(m0 - years * 12) + 1;
    }
    return DateValue(DayNumber(y, m, 1) + (int64_t(day) - 1));
}

inline DateValue AddDays(DateValue d, int n) { return d + n; }

inline int DaysBetween(DateValue a, DateValue b)
{
    return int(datevalue_detail::WholeDays(b) - datevalue_detail::WholeDays(a));
}

inline int WeekdayOf(DateValue d)
{
    // Day 0 was a Saturday.
    return int(((datevalue_detail::WholeDays(d) + 5) % 7 + 7) % 7) + 1;
}

inline int YearOf(DateValue d) { return int(datevalue_detail::CivilOfDate(d).y); }
inline int MonthOf(DateValue d) { return datevalue_detail::CivilOfDate(d).m; }
inline int DayOf(DateValue d) { return datevalue_detail::CivilOfDate(d).d; }

inline int HourOf(DateValue d) { return int(datevalue_detail::SecondsOfDay(d) / 3600); }
inline int MinuteOf(DateValue d) { return int(datevalue_detail::SecondsOfDay(d) % 3600 / 60); }
inline int SecondOf(DateValue d) { return int(datevalue_detail::SecondsOfDay(d) % 60); }
