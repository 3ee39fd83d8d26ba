#include "core/datevalue.h"

#include <QDate>
#include <cmath>

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

using datevalue_detail::FromMarch;
using datevalue_detail::MonthOfYear;

std::function<DateValue()> g_clock;

}  // namespace

namespace datevalue_detail {

int64_t DaysFromCivilAnyYear(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

Civil CivilFromDaysAnyYear(int64_t z)
{
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

}  // namespace datevalue_detail

YearMonthDay JulianCivilOf(int64_t dayNumber)
{
    // Days from 1 March of the Julian year 0, moved on by whole four-year cycles as the
    // Gregorian conversions in the header are by whole 400-year ones.
    constexpr int64_t kCycles = 300'000, kDays = 1461 * kCycles, kYears = 4 * kCycles;
    const int64_t z = dayNumber + 693901;
    if (z >= -kDays && z < (int64_t(1) << 30) - kDays) {
        const uint32_t n1 = 4 * uint32_t(z + kDays) + 3;
        const uint32_t dayOfYear = n1 % 1461 / 4;
        const MonthOfYear md = FromMarch(dayOfYear);
        const uint32_t past = dayOfYear >= 306;
        return {int(int64_t(n1 / 1461 + past) - kYears), int(md.month - 12 * past), int(md.day)};
    }
    // Through the Julian day number; 2415019 is that of day 0, 30 December 1899.
    const int64_t c = dayNumber + 2415019 + 32082;
    const int64_t d = FloorDiv(4 * c + 3, 1461), e = c - FloorDiv(1461 * d, 4), m = (5 * e + 2) / 153;
    return {int(d - 4800 + m / 10), int(m + 3 - 12 * (m / 10)), int(e - (153 * m + 2) / 5 + 1)};
}

DateValue MakeTime(int hours, int minutes, int seconds)
{
    return hours / 24.0 + minutes / 1440.0 + seconds / 86400.0;
}

DateValue Today()
{
    if (g_clock) return std::floor(g_clock());
    const QDate t = QDate::currentDate();
    return DateValue(DayNumber(t.year(), t.month(), t.day()));
}

void SetTodayClock(std::function<DateValue()> clock) { g_clock = std::move(clock); }
