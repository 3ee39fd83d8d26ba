#pragma once
// The church texts of the last day asked for and the week lines of the days around it, kept by
// an owner that asks for the same days again: the main form's grid and day view and the
// companion's reading of them.
#include <array>
#include <optional>
#include <utility>

#include "church/church_texts.h"
#include "church/church_week.h"

class ChurchDayCache {
public:
    // What a cache holds never changes an answer: a copy starts empty, and an assignment keeps
    // what this one holds. A copy of its owner (a form kept to come back to) is made often and
    // would otherwise copy the texts of some sixty days each time.
    ChurchDayCache() = default;
    ChurchDayCache(const ChurchDayCache&) {}
    ChurchDayCache& operator=(const ChurchDayCache&) { return *this; }

    // As ChurchPartsOfDay and ChurchTextsOfDay.
    ChurchDayParts Parts(DateValue g, int32_t year, Style shown);
    ChurchDayTexts Texts(DateValue g, int32_t year, Style shown);
    // As ChurchWeekLinesOf and ChurchWeekLinesOfDay: what the cache holds, until it is asked again.
    const ChurchWeekLines& WeekLines(int64_t dayNumber);
    const ChurchWeekLines& WeekLinesOfDay(double day, int32_t displayedYear);

private:
    // The day, with the displayed year and the style that are all it reads besides.
    struct PartsKey {
        DateValue g;
        int32_t year;
        Style shown;
        bool operator==(const PartsKey&) const = default;
    };
    std::optional<std::pair<PartsKey, ChurchDayParts>> parts_;
    // The lines of the days last asked for, each in the slot of its day number modulo kSpan: a
    // month's grid, its day view and the companion's reading of them ask for the same days of one
    // month over and over, and a run of kSpan days in a row never puts two in one slot.
    static constexpr int kSpan = 64;
    std::array<int64_t, kSpan> dayOf_ = EmptySlots();  // the day number each slot holds
    std::array<ChurchWeekLines, kSpan> days_;
    static constexpr std::array<int64_t, kSpan> EmptySlots()
    {
        std::array<int64_t, kSpan> none{};
        // A day number no slot can be asked for: slot i holds only numbers that are i modulo kSpan.
        for (int i = 0; i < kSpan; ++i) none[size_t(i)] = i + 1;
        return none;
    }
};
