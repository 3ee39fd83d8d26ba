#include "core/datevalue.h"

#include <QDate>
#include <cmath>

namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1 March of year 0 (proleptic Gregorian), after H. Hinnant's civil algorithms:
// any year.
int64_t DaysFromCivilAnyYear(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

struct Civil { int64_t y; int m; int d; };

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

// The same in unsigned 32-bit arithmetic, its divisions by constants made multiplications
// (after Neri and Schneider's Euclidean affine forms), for the days of a million years and more
// either side of year 0: every date a user can reach. The count is moved on by kEras whole 400-year cycles so
// that it stays positive; 4 * days + 3 and 1461 * year must stay below 2^32.
constexpr int64_t kEras = 3000;
constexpr int64_t kCycleDays = 146097 * kEras, kCycleYears = 400 * kEras;
constexpr int64_t kFastDays = (int64_t(1) << 30) - 1 - kCycleDays;  // days from 1 March of year 0 below this
constexpr int64_t kFastYears = 2'900'000 - kCycleYears;

// Month 3..14 (January and February count as months 13 and 14 of the year before) and day
// 1..31 of the day of a year from 1 March, 0..365.
struct MonthOfYear { uint32_t month, day; };
constexpr MonthOfYear FromMarch(uint32_t dayOfYear)
{
    const uint32_t n = 2141 * dayOfYear + 197913;
    return {n >> 16, (n & 0xffff) / 2141 + 1};
}

// Days from 1 March to the first of month 3..14.
constexpr uint32_t DaysBeforeMonth(uint32_t m) { return (979 * m - 2919) / 32; }

Civil CivilFromDays(int64_t z)
{
    if (z < -kCycleDays || z >= kFastDays) return CivilFromDaysAnyYear(z);
    const uint32_t n = uint32_t(z + kCycleDays);
    const uint32_t n1 = 4 * n + 3;
    const uint32_t century = n1 / 146097, dayOfCentury = n1 % 146097 / 4;
    const uint64_t p = uint64_t(2939745) * (4 * dayOfCentury + 3);  // year of the century above 2^32
    const uint32_t yearOfCentury = uint32_t(p >> 32), dayOfYear = uint32_t(p) / 2939745 / 4;
    const MonthOfYear md = FromMarch(dayOfYear);
    const uint32_t past = dayOfYear >= 306;  // January or February: the year after
    return {int64_t(100 * century + yearOfCentury + past) - kCycleYears, int(md.month - 12 * past), int(md.day)};
}

int64_t DaysFromCivil(int64_t y, int m, int d)
{
    if (m < 1 || m > 12 || y < -kCycleYears + 1 || y >= kFastYears) return DaysFromCivilAnyYear(y, m, d);
    const uint32_t before = m <= 2;
    const uint32_t year = uint32_t(y + kCycleYears) - before, century = year / 100;
    const uint32_t days = 1461 * year / 4 - century + century / 4 + DaysBeforeMonth(uint32_t(m) + 12 * before);
    return int64_t(days) - kCycleDays + (int64_t(d) - 1);
}

const int64_t kEpoch = DaysFromCivil(1899, 12, 30);

// floor(d) without a call into the maths library; d of a day number is far inside int64_t.
int64_t WholeDays(DateValue d)
{
    const int64_t t = int64_t(d);
    return t - (double(t) > d);
}

int64_t SecondsOfDay(DateValue d)
{
    // As llround of the seconds, which are never negative: the whole seconds and what is left
    // over are both exact, so this rounds half away from zero as llround does.
    const double seconds = (d - double(WholeDays(d))) * 86400.0;
    const int64_t whole = int64_t(seconds);
    const int64_t s = whole + (seconds - double(whole) >= 0.5);
    return s >= 86400 ? s - 86400 : s;
}

std::function<DateValue()> g_clock;

}  // namespace

int64_t DayNumber(int64_t year, int month, int day) { return DaysFromCivil(year, month, day) - kEpoch; }

YearMonthDay CivilOf(int64_t dayNumber)
{
    const Civil c = CivilFromDays(dayNumber + kEpoch);
    return {int(c.y), c.m, c.d};
}

YearMonthDay FieldsOf(DateValue d) { return CivilOf(WholeDays(d)); }

YearMonthDay JulianCivilOf(int64_t dayNumber)
{
    // Days from 1 March of the Julian year 0, moved on by whole four-year cycles as above.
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

DateValue MakeDate(int year, int month, int day)
{
    int64_t y = year;
    if (y >= 0 && y <= 29) y += 2000;
    else if (y >= 30 && y <= 99) y += 1900;
    const int64_t m0 = int64_t(month) - 1;
    y += FloorDiv(m0, 12);
    const int m = int(m0 - FloorDiv(m0, 12) * 12) + 1;
    return DateValue(DayNumber(y, m, 1) + (int64_t(day) - 1));
}

DateValue MakeTime(int hours, int minutes, int seconds)
{
    return hours / 24.0 + minutes / 1440.0 + seconds / 86400.0;
}

DateValue AddDays(DateValue d, int n) { return d + n; }

int DaysBetween(DateValue a, DateValue b) { return int(WholeDays(b) - WholeDays(a)); }

int WeekdayOf(DateValue d)
{
    // Day 0 was a Saturday.
    return int(((WholeDays(d) + 5) % 7 + 7) % 7) + 1;
}

int YearOf(DateValue d) { return int(CivilFromDays(WholeDays(d) + kEpoch).y); }
int MonthOf(DateValue d) { return CivilFromDays(WholeDays(d) + kEpoch).m; }
int DayOf(DateValue d) { return CivilFromDays(WholeDays(d) + kEpoch).d; }

int HourOf(DateValue d) { return int(SecondsOfDay(d) / 3600); }
int MinuteOf(DateValue d) { return int(SecondsOfDay(d) % 3600 / 60); }
int SecondOf(DateValue d) { return int(SecondsOfDay(d) % 60); }

DateValue Today()
{
    if (g_clock) return std::floor(g_clock());
    const QDate t = QDate::currentDate();
    return DateValue(DayNumber(t.year(), t.month(), t.day()));
}

void SetTodayClock(std::function<DateValue()> clock) { g_clock = std::move(clock); }
