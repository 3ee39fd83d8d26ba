#pragma once
// The day search behind "&Найти день": the days of the displayed year, counted as offsets
// 0..366 from its 1 January (the last one or two fall in the next year), whose texts on the
// tab in front hold a fragment.
#include <QString>
#include <optional>

#include "core/datevalue.h"

constexpr int kLastSearchOffset = 366;

// Feasts, saints and fasts, joined with nothing between, that the Orthodox page shows on the
// day a hit on this Julian reading of the displayed year selects; the week line before them and
// the fasting line after them, each parted from them by a carriage return.
QString OrthodoxDayText(DateValue julianReading);
// The fixed holiday of a Gregorian date followed directly by its movable holiday.
QString HolidayDayText(DateValue gregorian);
// Letters compared without regard to case; an empty fragment is in every text but an empty one.
bool DayTextHolds(const QString& dayText, const QString& fragment);

struct SearchHit {
    int offset = -1;
    DateValue shown = 0;  // the day as the grid of the style shown reads it: select its month and day
};

// The first hit after Calendar::SearchPos on the tab of Calendar::PanelTab, starting once more
// from offset 0 when the end of the year is passed. Sets SearchPos to -1 when it starts over
// or finds nothing; storing the hit's offset is left to the caller.
std::optional<SearchHit> NextSearchHit(const QString& fragment);
