#pragma once
// The church texts and the week lines of the last day asked for, kept by an owner that asks
// for the same day again: the main form's day view and the companion's reading of it.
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
    std::optional<std::pair<int64_t, ChurchWeekLines>> week_;
};
