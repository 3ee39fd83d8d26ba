#include "core/style_shift.h"

#include <cmath>

int JulianLag(int year)
{
    // Floor division, so that the year 0 before the year 1 gets the lag of the first century.
    auto floorDiv = [](int a, int b) { return a / b - ((a % b != 0) && (a < 0)); };
    return floorDiv(year, 100) - floorDiv(year, 400) - 2;
}

int16_t StyleShift(Boolean force, DateValue& d)
{
    using namespace Calendar;
    if (d == 0) d = MakeDate(CurYear, 1, 1);
    if (!force && !GrigStyle) return 0;
    return int16_t(StyleShiftOf(CurYear, MonthOf(d)));
}

int StyleShiftOf(int year, int month) { return JulianLag(month > 2 ? year : year - 1); }

int16_t ShownShift(DateValue d)
{
    if (Calendar::GrigStyle) return 0;
    return StyleShift(True, d);
}

DateValue JulianOf(DateValue d)
{
    DateValue copy = d;
    return AddDays(d, -StyleShift(True, copy));
}

int16_t YearOffset() { return YearOffsetOf(YearOf(Calendar::CurDate), Calendar::TrueYear); }

int16_t YearOffsetOf(int storedYear, int trueYear)
{
    // A Julian 1 or 2 January of the first centuries lies in the Gregorian year before, and a
    // late Julian December in the year after: the stored year may be one off the true one.
    const int k = storedYear - trueYear;
    if (k >= 1899 && k <= 1901) return 1900;
    if (k >= 1999 && k <= 2001) return 2000;
    return 0;
}

DateValue ShownReading(int movedYears)
{
    using namespace Calendar;
    int shift = ShownShift(CurDate);
    if (!GrigStyle) {
        // The month rule assumes the Gregorian day lies in the displayed year. Julian late
        // December falls in January of the next one, early January of the first centuries in
        // December of the one before: take the lag of the Julian year the day belongs to.
        const int year = YearOf(CurDate) - movedYears - YearOffset();
        if (year > CurYear) shift = JulianLag(CurYear);
        else if (year < CurYear) shift = JulianLag(CurYear - 1);
    }
    return AddDays(CurDate, -shift);
}

DateValue ClickedDate(int y, int m, int n)
{
    const DateValue d = MakeDate(y, m, n);
    DateValue result = AddDays(d, ShownShift(d));
    // MakeDate(Y, 2, 29) of a Gregorian common century year is 1 March, whose shift
    // already counts the Julian leap day.
    if (n == 29 && m == 2 && y % 100 == 0 && y % 400 != 0) result = AddDays(result, -1);
    return result;
}

DateValue FourYearsOn(DateValue d) { return MakeDate(YearOf(d) + 4, MonthOf(d), DayOf(d)); }

DateValue TrueDate(DateValue d)
{
    const int off = YearOffset();
    if (off == 0) return d;
    return DateValue(DayNumber(YearOf(d) - off, MonthOf(d), DayOf(d))) + (d - std::floor(d));
}

ShownYmd ShownDay()
{
    using namespace Calendar;
    const int y = YearOf(CurDate);
    if (GrigStyle || y % 100 != 0 || y % 400 == 0) {
        const DateValue r = ShownReading();
        return {YearOf(r) - YearOffset(), MonthOf(r), DayOf(r)};
    }
    const DateValue kept = CurDate;
    CurDate = FourYearsOn(CurDate);
    const DateValue r = ShownReading(4);
    const ShownYmd shown{YearOf(r) - 4 - YearOffset(), MonthOf(r), DayOf(r)};
    CurDate = kept;
    return shown;
}
