#pragma once
// Easter of a year by Gauss's arithmetic: the Julian computation gives the Orthodox Pascha,
// the Gregorian one the Catholic Easter. Years 1..99 are built through MakeDate's year rule.
#include <QString>

#include "core/datevalue.h"
#include "core/style.h"

// Easter of the year in the computation's own reckoning: Julian, the Orthodox Pascha as a
// Julian reading (as JulianOf makes); Gregorian, the Catholic Easter.
DateValue PaschaOf(int year, Style reckoning);
// The month and day of the Orthodox Pascha in the Julian calendar, for the year given: the
// fields of PaschaOf(year, Style::Julian) without the date worked out.
YearMonthDay JulianPaschaOf(int year);
// The same read in the style shown.
DateValue PaschaShown(int year, Style reckoning, Style shown);

// The two captions of the Easter box of the year, both dates in the style shown.
struct PaschaTexts {
    QString prav, cat;
};
PaschaTexts PaschaSet(int year, Style shown);
