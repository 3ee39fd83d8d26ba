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

ChurchWeekLines ChurchDayCache::WeekLines(int64_t dayNumber)
{
    if (dayNumber < first_ || dayNumber >= first_ + kSpan) {
        // Centred on the day, so that every day of its month falls inside.
        first_ = dayNumber - kSpan / 2;
        known_.reset();
    }
    const size_t i = size_t(dayNumber - first_);
    if (!known_[i]) {
        days_[i] = ChurchWeekLinesOf(dayNumber);
        known_[i] = true;
    }
    return days_[i];
}

ChurchWeekLines ChurchDayCache::WeekLinesOfDay(double day, int32_t displayedYear)
{
    return WeekLines(TrueDayNumberOf(day, displayedYear));
}
