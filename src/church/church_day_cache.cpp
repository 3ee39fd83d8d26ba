/*
 * Answers repeated questions about church days from memory: one set of day texts, replaced when
 * the day, year or style changes, and week lines in slots found by day number.
 */
#include "church/church_day_cache.h"

ChurchDayParts ChurchDayCache::Parts(DateValue g, int32_t year, Style shown)
{
    const PartsKey key{g, year, shown};
    if (!parts_ || !(parts_->first == key)) parts_.emplace(key, ChurchPartsOfDay(g, year, shown));
    return parts_->second;
}

ChurchDayTexts ChurchDayCache::Texts(DateValue g, int32_t year, Style shown)
{
    const ChurchDayParts p = Parts(g, year, shown);
    return {p.feasts + p.saints, p.fasts};
}

const ChurchWeekLines& ChurchDayCache::WeekLines(int64_t dayNumber)
{
    // The mask gives a slot from 0 to 63 for negative numbers too: -1 lands in 63.
    const size_t i = size_t(dayNumber & (kSpan - 1));
    if (dayOf_[i] != dayNumber) {
        days_[i] = ChurchWeekLinesOf(dayNumber);
        dayOf_[i] = dayNumber;
    }
    return days_[i];
}

const ChurchWeekLines& ChurchDayCache::WeekLinesOfDay(double day, int32_t displayedYear)
{
    return WeekLines(TrueDayNumberOf(day, displayedYear));
}
