#pragma once
// The church texts of the last day asked for and the week lines of the days around it, kept by
// an owner that asks for the same days again: the main form's grid and day view and the
// companion's reading of them.
#include <array>
#include <bitset>
#include <optional>
#include <utility>

#include "church/church_texts.h"
#include "church/church_week.h"

class ChurchDayCache {
public:
    // As ChurchPartsOfDay and ChurchTextsOfDay.
    ChurchDayParts Parts(DateValue g, int32_t year, Style shown);
    ChurchDayTexts Texts(DateValue g, int32_t year, Style shown);
    // As ChurchWeekLinesOf and ChurchWeekLinesOfDay.
    ChurchWeekLines WeekLines(int64_t dayNumber);
    ChurchWeekLines WeekLinesOfDay(double day, int32_t displayedYear);

private:
    // The day, with the displayed year and the style that are all it reads besides.
    struct PartsKey {
        DateValue g;
        int32_t year;
        Style shown;
        bool operator==(const PartsKey&) const = default;
    };
    std::optional<std::pair<PartsKey, ChurchDayParts>> parts_;
    // The lines of the days around the last one asked that missed: a month's grid, its day view
    // and the companion's reading of them ask for the same days of one month over and over.
    static constexpr int kSpan = 64;
    int64_t first_ = 0;  // the day number of days_[0]
    std::bitset<kSpan> known_;
    std::array<ChurchWeekLines, kSpan> days_;
};
