#pragma once
// Days of new and full moon in a month, by the digit-table method. Every value is a single-
// precision day of the month: the phase falls on day floor(v); 32 means none.
#include <array>
#include <cstdint>

#include "core/style.h"

// Julian-calendar day of one occurrence of the phase in that month of that year,
// 0 < v <= 29.58. kind 0 new moon, 2 full moon.
float MoonDayOf(int32_t year, int32_t month, uint8_t kind);
// place 1000, 100, 10 or 1: the term of that digit of the year; place 0 (new moon) or
// 2 (full moon): the term of month `digit` 1..12. Anything else gives 0.
float MoonTerm(int16_t place, uint8_t digit);
// A MoonDayOf value moved to the Gregorian day of the same numbered month of that year,
// kept within the month of monthLen days.
float MoonStyleOf(float v, int32_t year, int32_t month, int monthLen);
// pair[0] set by the caller; fills (first, second) occurrence in the month, 32 = none.
void MoonPair(std::array<float, 2>& pair);

// The new and full moons of a month of monthLen days as its grid reads them, in the
// Gregorian or the Julian style: the phase falls on day floor(v); 32 or beyond the month, none.
struct MonthMoons {
    std::array<float, 2> newMoon, fullMoon;
};
MonthMoons MonthMoonDays(int32_t year, int32_t month, Style shown, int monthLen);
