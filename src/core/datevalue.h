#pragma once
// Dates as day counts from 30 December 1899 (day 0) plus the fraction of the day,
// proleptic Gregorian. 0 doubles as the "no date" mark.
//
// Whole days are floor(v) and the time of day is v - floor(v), so a value below 0
// reads as the time before midnight it counts back to (-0.25 is 18:00 of the day before).
#include <cstdint>
#include <functional>

using DateValue = double;

// Whether the Gregorian year has a 29 February.
constexpr bool IsGregorianLeapYear(int64_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }
// A century year that the Julian calendar counts as leap and the Gregorian does not (1900,
// 2100): the years where the two styles' Februaries differ.
constexpr bool IsGregorianCommonCentury(int64_t y) { return y % 100 == 0 && y % 400 != 0; }

// Days from 30 December 1899 to the given proleptic Gregorian date; no year rule applied.
int64_t DayNumber(int64_t year, int month, int day);
// A date by its fields, in whichever calendar the function that gives it names.
struct YearMonthDay {
    int year = 0, month = 0, day = 0;
    bool operator==(const YearMonthDay&) const = default;
};
// The proleptic Gregorian date of a day number, any year; the inverse of DayNumber.
YearMonthDay CivilOf(int64_t dayNumber);
// The year, month and day of a date in one conversion, where all three are needed.
YearMonthDay FieldsOf(DateValue d);
// The Julian calendar's date of a day number, any year, astronomical numbering.
YearMonthDay JulianCivilOf(int64_t dayNumber);

// Year 0..29 stands for 2000..2029 and 30..99 for 1930..1999; month and day carry over.
DateValue MakeDate(int year, int month, int day);
DateValue MakeTime(int hours, int minutes, int seconds);
DateValue AddDays(DateValue d, int n);
int DaysBetween(DateValue a, DateValue b);
int WeekdayOf(DateValue d);  // 1 Monday .. 7 Sunday
int YearOf(DateValue d);
int MonthOf(DateValue d);
int DayOf(DateValue d);
// Time of day, read to the nearest whole second and then truncated to the hour/minute.
int HourOf(DateValue d);
int MinuteOf(DateValue d);
int SecondOf(DateValue d);

// Today, from a clock that tests can replace (nullptr restores the system clock).
DateValue Today();
void SetTodayClock(std::function<DateValue()> clock);
