#pragma once
// The day difference between the Julian and the Gregorian reckoning, and the readings of the
// selected day that the views use.
#include "core/selected_day.h"

// Days the Julian calendar lags behind the Gregorian from 1 March of the given year on.
int JulianLag(int year);
// Days to add to a Julian reading to get the Gregorian date. Only the month of d is used (a
// zero d stands for January); the year is the displayed year. Without force, 0 when the
// Julian style is shown.
int16_t StyleShift(int32_t year, Style shown, bool force, DateValue d);
// The Julian lag for a Julian reading of that month of that year.
int StyleShiftOf(int year, int month);
// The shift of the style being shown: 0 in the Gregorian style.
int16_t ShownShift(int32_t year, Style shown, DateValue d);
// A date whose Gregorian fields read as the Julian date of d, d a day of the displayed year.
DateValue JulianOf(DateValue d, int32_t year);
// 1900 or 2000 for a day stored in storedYear that belongs to trueYear, else 0.
int16_t YearOffsetOf(int storedYear, int trueYear);
// The same for the selected day.
int16_t YearOffsetOf(const SelectedDay& s);
// The day number a date stored with the fields given stands for, shown in displayedYear.
int64_t TrueDayNumber(const YearMonthDay& stored, int displayedYear);
// The shown reading of the selected day: its day and month are the ones the style shows.
// movedYears: how far the four-year device has moved the selected day from the true day.
DateValue ShownReading(const SelectedDay& s, int movedYears = 0);
// The day a value of the selected day's year stands for: a day of the years 1..99 is stored
// 1900 or 2000 years later (two-digit-year rule), and 1900 Gregorian years are not a whole
// number of weeks. Uses the selected day's year offset, so it is meant for it and days of
// its year.
DateValue TrueDate(const SelectedDay& s, DateValue d);
// The selected day itself.
inline DateValue TrueDate(const SelectedDay& s) { return TrueDate(s, s.date); }
// Year (as shown in the year box), month and day of the shown reading of the selected day.
// In the Julian style a day of a Gregorian common century year is read four years on, where
// the Julian leap day exists in the date type.
struct ShownYmd {
    int year, month, day;
};
ShownYmd ShownDay(const SelectedDay& s);
// The Gregorian day behind day n of month m of the displayed year y as shown in the style
DateValue ClickedDate(int y, int m, int n, Style shown);
// The same month and day four years later: in such a year a Julian 29 February reads right.
DateValue FourYearsOn(DateValue d);
