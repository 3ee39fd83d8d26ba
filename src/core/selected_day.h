#pragma once
#include <cstdint>

#include "core/datevalue.h"
#include "core/style.h"

// The selected day as the main form holds it. date: the Gregorian day, a day of the years
// 1..99 stored 1900 or 2000 years on (two-digit-year rule); trueYear: the year it really
// belongs to. year: the displayed year, in the style shown.
struct SelectedDay {
    DateValue date = 0;
    int trueYear = 0;
    int32_t year = 0;
    Style style = Style::Gregorian;
};
