#pragma once
// The day search behind "&Найти день": the days of the displayed year, counted as offsets
// 0..366 from its 1 January (the last one or two fall in the next year), whose texts on the
// tab in front hold a fragment.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "core/datevalue.h"
#include "core/style.h"

constexpr int kLastSearchOffset = 366;

// What a search looks through: the displayed year in the style shown, the tab in front
// (orthodox: the Orthodox page, else the holiday page), and the month lengths (index 1..12) the
// grid counts the displayed year with, which decide the last weeks of the movable holidays.
struct SearchScope {
    int32_t year = 0;
    Style style = Style::Gregorian;
    bool orthodox = true;
    std::array<uint8_t, 13> monthLen{};
};

// The church texts the search looks through at day offset i of the displayed year.
QString OrthodoxSearchText(int offset, const SearchScope& scope);
// The same texts label by label (week, feasts and saints, fast, fasting line), for showing
// which line holds a hit.
QStringList OrthodoxSearchLabels(int offset, const SearchScope& scope);
// The fixed holiday of a Gregorian date followed directly by its movable holiday, its month
// counted monthLen days long.
QString HolidayDayText(DateValue gregorian, int monthLen);
// The fixed and the movable holiday of the date, apart.
QStringList HolidayDayLabels(DateValue gregorian, int monthLen);
// Letters compared without regard to case, a letter-spaced line also read as its words; an
// empty fragment is in every text but an empty one.
bool DayTextHolds(const QString& dayText, const QString& fragment);

struct SearchHit {
    int offset = -1;
    // The day as the grid of the style shown reads it: select its month and day (the Julian
    // 29 February of a Gregorian common century year is given four years on).
    DateValue shown = 0;
};

// The first hit after offset pos on the tab of the scope, starting once more from offset 0
// when the end of the year is passed. Sets pos to -1 when it starts over or finds nothing;
// storing the hit's offset is left to the caller.
std::optional<SearchHit> NextSearchHit(const QString& fragment, const SearchScope& scope, int16_t& pos);
