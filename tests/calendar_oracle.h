#pragma once
// An independent reckoning of both calendars, for checking the program's own against it.
// Plain integer arithmetic; shares no code with the program.

namespace oracle {

inline bool JulianLeap(long long y) { return y % 4 == 0; }
inline bool GregorianLeap(long long y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

inline int MonthLength(bool julian, long long y, int m)
{
    static const int len[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m == 2 && (julian ? JulianLeap(y) : GregorianLeap(y))) return 29;
    return len[m];
}

// Julian day number of a date in either calendar.
inline long long DayCount(bool julian, long long y, int m, int d)
{
    const long long a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
    const long long n = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4;
    return julian ? n - 32083 : n - yy / 100 + yy / 400 - 32045;
}

// 1 Monday … 7 Sunday.
inline int Weekday(bool julian, long long y, int m, int d) { return int(DayCount(julian, y, m, d) % 7) + 1; }

}  // namespace oracle
