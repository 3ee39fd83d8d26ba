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
    if (!week_ || week_->first != dayNumber) week_.emplace(dayNumber, ChurchWeekLinesOf(dayNumber));
    return week_->second;
}

ChurchWeekLines ChurchDayCache::WeekLinesOfDay(double day, int32_t displayedYear)
{
    return WeekLines(TrueDayNumberOf(day, displayedYear));
}
