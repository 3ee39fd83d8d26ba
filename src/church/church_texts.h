#pragma once
// The church texts of a day: its feasts, its fast or church period, its saints. Every day is
// a Julian reading (a date whose fields read as the Julian calendar's date, as JulianOf
// makes); lines are separated by a lone carriage return.
#include <QString>
#include <cstdint>

#include "core/datevalue.h"
#include "core/style.h"

// Pure forms. pascha: the Julian Pascha to count the movable entries from (already moved
// four years on when the day is). year: the displayed year, in which the autumn Saturdays and
// the end of the Petrov fast are found; yearsMoved: how far the day has been moved from it
// (0 or 4), so that those days move with it.
QString FeastOf(DateValue day, DateValue pascha, int year, int yearsMoved = 0);
QString FastOf(DateValue day, DateValue pascha, int year, int yearsMoved = 0);
QString SaintsOf(DateValue day, DateValue pascha);

// The year a day is read in: the displayed year, and whether the day view's four-year device
// has moved the day four years on (what is counted from Pascha then moves with it).
struct ChurchYear {
    int32_t year = 0;
    bool moved = false;
};
// The same with the Pascha of that year found here.
QString FeastOfDay(DateValue d, ChurchYear y);
QString FastOfDay(DateValue d, ChurchYear y);
QString SaintsOfDay(DateValue d, ChurchYear y);

// Both labels of the Orthodox page before the search marks: feasts then saints, and fasts.
struct ChurchDayTexts {
    QString feastsSaints, fasts;
};
// As the day view shows them when the Gregorian day g is the selected day, for the displayed
// year in the style shown, the four-year device included.
ChurchDayTexts ChurchTextsOfDay(DateValue g, int32_t year, Style shown);
// The same with the feasts and the saints apart.
struct ChurchDayParts {
    QString feasts, saints, fasts;
};
ChurchDayParts ChurchPartsOfDay(DateValue g, int32_t year, Style shown);

// Every occurrence of the search text in caption between "<" and ">", letters compared without
// regard to case. A search text of blanks alone marks nothing. A line written with its letters
// spaced is also read as the words it spells, and a hit there is marked around the spaced letters.
QString MarkSearch(const QString& caption, const QString& search);
// Whether text holds the search text, as typed or in a letter-spaced line read as its words.
bool TextHolds(const QString& text, const QString& search);
