#pragma once
// Easter of Calendar::CurYear by Gauss's arithmetic: the Julian computation gives the
// Orthodox Pascha, the Gregorian one the Catholic Easter.
#include <QString>

#include "core/calendar_state.h"

// Easter of the year in the computation's own reckoning: julian, the Orthodox Pascha as a
// Julian reading (as JulianOf makes); otherwise the Catholic Easter, Gregorian.
DateValue PaschaOf(int year, bool julian);
// The same read in the style shown: gregorianShown true for the new style.
DateValue PaschaShown(int year, bool julian, bool gregorianShown);

// Of Calendar::CurYear, in the style of Calendar::GrigStyle.
// julian: Julian (true) or Gregorian (false) computation. convert: read the result in the
// style shown; otherwise it is in the computation's own reckoning (a Julian result is then
// a Julian reading, as JulianOf makes). Years 1..99 are built through MakeDate's year rule.
DateValue PaschaDate(Boolean convert, Boolean julian);

// The two captions of the Easter box, both dates in the style shown.
struct PaschaTexts {
    QString prav, cat;
};
PaschaTexts PaschaSet();
