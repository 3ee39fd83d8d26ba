#pragma once
// The day difference between the Julian and the Gregorian reckoning, and the
// readings of CurDate that the views use.
#include "core/calendar_state.h"

// Days the Julian calendar lags behind the Gregorian from 1 March of the given year on.
int JulianLag(int year);
// Days to add to a Julian reading to get the Gregorian date. Only the month of d is used;
// the year is CurYear. A zero d is replaced by 1 January of CurYear in the caller's variable.
int16_t StyleShift(Boolean force, DateValue& d);
// The Julian lag for a Julian reading of that month of that year.
int StyleShiftOf(int year, int month);
// The shift of the style being shown: 0 in the Gregorian style.
int16_t ShownShift(DateValue d);
// A date whose Gregorian fields read as the Julian date of d.
DateValue JulianOf(DateValue d);
// 1900 or 2000 when CurDate was stored through the two-digit-year rule, else 0.
int16_t YearOffset();
// The same for a day stored in storedYear that belongs to trueYear.
int16_t YearOffsetOf(int storedYear, int trueYear);
// The shown reading of CurDate: its day and month are the ones the style shows.
// movedYears: how far the four-year device has moved CurDate from the true day.
DateValue ShownReading(int movedYears = 0);
// The day CurDate-like values stand for: a day of the years 1..99 is stored 1900 or 2000
// years later (two-digit-year rule), and 1900 Gregorian years are not a whole number of
// weeks. Uses YearOffset(), so it is meant for CurDate and days of its year.
DateValue TrueDate(DateValue d);
// Year (as shown in the year box), month and day of the shown reading of CurDate. In the
// Julian style a day of a Gregorian common century year is read four years on, where the
// Julian leap day exists in the date type.
struct ShownYmd {
    int year, month, day;
};
ShownYmd ShownDay();
// The Gregorian day behind day n of month m of year y as shown in the current style.
DateValue ClickedDate(int y, int m, int n);
// The same month and day four years later: in such a year a Julian 29 February reads right.
DateValue FourYearsOn(DateValue d);
