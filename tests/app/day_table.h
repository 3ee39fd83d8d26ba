#pragma once
// The days the companion is held to: each shown by the window and by the companion alike.
#include <QString>
#include <QStringList>

struct DayCase {
    bool julian;
    int y, m, d;
    const char* why;
};

// With the fixture holidays and the default place.
inline const DayCase kHolidayCases[] = {
    {false, 2002, 1, 1, "1 January, a red day"},
    {false, 2002, 12, 31, "31 December"},
    {true, 2002, 1, 1, "Julian 1 January"},
    {true, 2002, 12, 31, "Julian 31 December, in the next Gregorian year"},
    {true, 1900, 2, 28, "Julian February 1900"},
    {true, 1900, 2, 29, "Julian 29 February 1900"},
    {true, 1900, 3, 1, "after the Julian leap day of 1900"},
    {true, 2100, 2, 29, "Julian 29 February 2100"},
    {true, 2100, 2, 1, "Julian February 2100"},
    {false, 50, 3, 10, "a year below 100"},
    {true, 50, 3, 10, "a Julian year below 100"},
    {true, 1, 1, 1, "the first day, Gregorian 30 December of the year 0"},
    {false, 1900, 6, 15, "a century year under the four-year device"},
    {false, 2100, 12, 31, "the end of a century year"},
    {false, 2002, 1, 6, "a Sunday"},
    {false, 2002, 3, 8, "a red day of the holiday file"},
    {true, 2002, 2, 23, "the same red day read in the Julian style"},
    {true, 2001, 12, 25, "Julian Christmas, red by 7 January"},
    {false, 2002, 5, 26, "a movable holiday"},
    {false, 3000, 12, 31, "the last Gregorian day"},
    {true, 3000, 12, 31, "the last Julian day"},
};

// Calendar.ini at 68 degrees 58 minutes north.
inline const DayCase kPolarCases[] = {
    {false, 2002, 6, 21, "polar day"},
    {false, 2002, 12, 21, "polar night"},
    {true, 2002, 6, 8, "polar day in the Julian style"},
};

inline QString Iso(int y, int m, int d)
{
    return QStringLiteral("%1-%2-%3").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

// The three requests the window is compared with: the year, the month and the day.
inline QList<QStringList> RequestsOf(const DayCase& c)
{
    const QStringList style = c.julian ? QStringList{"--julian"} : QStringList{};
    return {QStringList{"year", QString::number(c.y), "--json"} + style,
            QStringList{"month", QString::number(c.y), QString::number(c.m), "--json"} + style,
            QStringList{"day", Iso(c.y, c.m, c.d), "--json"} + style};
}
