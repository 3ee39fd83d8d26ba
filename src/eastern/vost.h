#pragma once
// The Eastern sixty-year cycle: the name of a year and the day its Eastern year begins (the
// first new moon after 20 January), in the style shown.
#include <QString>
#include <cstdint>

#include "core/style.h"

// kind 1 animal (genitive), 2 colour stem, 3 element, 4 celestial stem, 5 earthly branch;
// index: position in the 12-year (kinds 1, 5) or 10-year (kinds 2..4) cycle, 0 = last.
// Anything else gives an empty string.
QString VostName(uint8_t kind, uint8_t index);

// "16 февраля", "22 января", ...; in the Julian style the same day read as its Julian date
// (which can be "31 декабря" of the year before).
QString VostStartDay(int32_t year, Style shown);

// The two label texts; lines of line1 are separated by a lone CR (13).
struct VostTexts {
    QString line0, line1;
};
VostTexts ShowVostTexts(int32_t year, Style shown);
