#pragma once
// What a church calendar prints beside the day's feasts: the week of the church year with its
// tone, and whether the day is a fast day and what may be eaten on it. The general rule, as
// the Russian Church's calendars give it for the laity; every date is of the Julian calendar.
#include <QString>
#include <cstdint>

#include "core/datevalue.h"

struct ChurchWeek {
    QString text;  // empty on Pascha
    int tone = 0;  // 1..8, 0 where no tone is sung (6th week of Lent through Bright Week)
};

// What may be eaten, from no fast at all to no food; each level is stricter than the one before.
enum class Food { None, NoMeat, Fish, Caviar, Oil, HotNoOil, Dry, Total };

struct Fasting {
    bool fastDay = false;
    Food food = Food::None;
    QString text;  // the line shown; empty on an ordinary day
};

// weekday: the true weekday, 1 Monday .. 7 Sunday. pascha: the Pascha of day.year;
// paschaBefore: that of the year before, from which the weeks after Pentecost and the tones
// run on until the next year's weeks before Lent.
ChurchWeek WeekOf(YearMonthDay day, int weekday, YearMonthDay pascha, YearMonthDay paschaBefore);
Fasting FastingOf(YearMonthDay day, int weekday, YearMonthDay pascha);

// "none", "no-meat", "fish", "caviar", "oil", "hot-no-oil", "dry", "total".
const char* FoodKey(Food food);
// The week line as shown: the week, then ", глас N" where there is a tone.
QString WeekLine(const ChurchWeek& week);

struct ChurchWeekLines {
    ChurchWeek week;
    Fasting fasting;
};
// Both for the true day of that number, each counted from the Pascha of its own Julian year.
ChurchWeekLines ChurchWeekLinesOf(int64_t dayNumber);

// For a day as the day view holds it: a Gregorian day of the displayed year
// (or a day either side of it), stored through the two-digit-year rule where the year is
// below 100.
ChurchWeekLines ChurchWeekLinesOfDay(double day, int32_t displayedYear);
// The day number of the true day of such a day.
int64_t TrueDayNumberOf(double day, int32_t displayedYear);
