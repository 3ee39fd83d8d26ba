#pragma once
// Easter of a year by Gauss's arithmetic: the Julian computation gives the Orthodox Pascha,
// the Gregorian one the Catholic Easter. Years 1..99 are built through MakeDate's year rule.
#include <QString>

#include "core/datevalue.h"

// Easter of the year in the computation's own reckoning: julian, the Orthodox Pascha as a
// Julian reading (as JulianOf makes); otherwise the Catholic Easter, Gregorian.
DateValue PaschaOf(int year, bool julian);
// The same read in the style shown: gregorianShown true for the new style.
DateValue PaschaShown(int year, bool julian, bool gregorianShown);

// The two captions of the Easter box of the year, both dates in the style shown.
struct PaschaTexts {
    QString prav, cat;
};
PaschaTexts PaschaSet(int year, bool gregorianShown);
