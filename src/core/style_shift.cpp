#include "core/style_shift.h"

#include <cmath>

int JulianLag(int year)
{
    // Floor division, so that the year 0 before the year 1 gets the lag of the first century.
    auto floorDiv = [](int a, int b) { return a / b - ((a % b != 0) && (a < 0)); };
    return floorDiv(year, 100) - floorDiv(year, 400) - 2;
}

int16_t StyleShift(int32_t year, Style shown, bool force, DateValue d)
{
    if (!force && shown == Style::Julian) return 0;
    return int16_t(StyleShiftOf(year, d == 0 ? 1 : MonthOf(d)));
}

int StyleShiftOf(int year, int month) { return JulianLag(month > 2 ? year : year - 1); }

int16_t ShownShift(int32_t year, Style shown, DateValue d)
{
    if (shown == Style::Gregorian) return 0;
    return StyleShift(year, shown, true, d);
}

DateValue JulianOf(DateValue d, int32_t year) { return AddDays(d, -StyleShift(year, Style::Gregorian, true, d)); }

int16_t YearOffsetOf(const SelectedDay& s) { return YearOffsetOf(YearOf(s.date), s.trueYear); }

int64_t TrueDayNumber(const YearMonthDay& stored, int displayedYear)
{
    return DayNumber(stored.year - YearOffsetOf(stored.year, displayedYear), stored.month, stored.day);
}

int16_t YearOffsetOf(int storedYear, int trueYear)
{
    // A Julian 1 or 2 January of the first centuries lies in the Gregorian year before, and a
    // late Julian December in the year after: the stored year may be one off the true one.
    const int k = storedYear - trueYear;
    if (k >= 1899 && k <= 1901) return 1900;
    if (k >= 1999 && k <= 2001) return 2000;
    return 0;
}

DateValue ShownReading(const SelectedDay& s, int movedYears)
{
    int shift = ShownShift(s.year, s.style, s.date);
    if (s.style == Style::Julian) {
        // The month rule assumes the Gregorian day lies in the displayed year. Julian late
        // December falls in January of the next one, early January of the first centuries in
        // December of the one before: take the lag of the Julian year the day belongs to.
        const int year = YearOf(s.date) - movedYears - YearOffsetOf(s);
        if (year > s.year) shift = JulianLag(s.year);
        else if (year < s.year) shift = JulianLag(s.year - 1);
    }
    return AddDays(s.date, -shift);
}

DateValue ClickedDate(int y, int m, int n, Style shown)
{
    const DateValue d = MakeDate(y, m, n);
    DateValue result = AddDays(d, ShownShift(y, shown, d));
    // MakeDate(Y, 2, 29) of a Gregorian common century year is 1 March, whose shift
    // already counts the Julian leap day.
    if (n == 29 && m == 2 && IsGregorianCommonCentury(y)) result = AddDays(result, -1);
    return result;
}

DateValue FourYearsOn(DateValue d) { return MakeDate(YearOf(d) + 4, MonthOf(d), DayOf(d)); }

DateValue TrueDate(const SelectedDay& s, DateValue d)
{
    const int off = YearOffsetOf(s);
    if (off == 0) return d;
    return DateValue(DayNumber(YearOf(d) - off, MonthOf(d), DayOf(d))) + (d - std::floor(d));
}

ShownYmd ShownDay(const SelectedDay& s)
{
    const int y = YearOf(s.date);
    if (s.style == Style::Gregorian || !IsGregorianCommonCentury(y)) {
        const DateValue r = ShownReading(s);
        return {YearOf(r) - YearOffsetOf(s), MonthOf(r), DayOf(r)};
    }
    SelectedDay moved = s;
    moved.date = FourYearsOn(s.date);
    const DateValue r = ShownReading(moved, 4);
    return {YearOf(r) - 4 - YearOffsetOf(moved), MonthOf(r), DayOf(r)};
}
