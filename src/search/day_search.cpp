#include "search/day_search.h"

#include <QStringList>

#include <cmath>

#include "church/church_texts.h"
#include "church/church_week.h"
#include "core/calendar_state.h"
#include "core/style_shift.h"
#include "holidays/holiday_records.h"

QString OrthodoxDayText(DateValue julianReading)
{
    using namespace Calendar;
    // The texts of the day a hit lands on, read the way the day view reads them (the four-year
    // device included), so that the panel of a found day always shows the fragment.
    DateValue shown = julianReading;
    if (GrigStyle) shown = AddDays(shown, StyleShift(True, shown));
    const DateValue day = ClickedDate(CurYear, MonthOf(shown), DayOf(shown));
    const ChurchDayTexts t = ChurchTextsOfDay(day);
    // The week line and the fasting line are labels of their own: a fragment never runs from
    // one of them into the texts beside it.
    const ChurchWeekLines w = ChurchWeekLinesOfDay(day);
    QStringList parts;
    for (const QString& p : {WeekLine(w.week), t.feastsSaints + t.fasts, w.fasting.text})
        if (!p.isEmpty()) parts << p;
    return parts.join(u'\r');
}

QString HolidayDayText(DateValue gregorian)
{
    const QString fixed = ReadPrazConst(DayOfLeapYear(gregorian)).Text;
    return fixed + MovableHolidayOf(ReadPrazVar(MonthOf(gregorian)), gregorian);
}

bool DayTextHolds(const QString& dayText, const QString& fragment)
{
    return !dayText.isEmpty() && dayText.contains(fragment, Qt::CaseInsensitive);
}

namespace {

bool Holds(int offset, const QString& fragment)
{
    using namespace Calendar;
    if (PanelTab == 1) return DayTextHolds(OrthodoxDayText(AddDays(MakeDate(CurYear, 1, 1), offset)), fragment);
    // The true day, not MakeDate's: the years 30..99 would match weekdays 1900 years later.
    return DayTextHolds(HolidayDayText(DateValue(DayNumber(CurYear, 1, 1) + offset)), fragment);
}

std::optional<int> FirstHolding(int from, const QString& fragment)
{
    for (int i = from; i <= kLastSearchOffset; ++i)
        if (Holds(i, fragment)) return i;
    return std::nullopt;
}

}  // namespace

std::optional<SearchHit> NextSearchHit(const QString& fragment)
{
    using namespace Calendar;
    const int from = SearchPos + 1;
    std::optional<int> i = FirstHolding(from, fragment);
    if (!i && from > 0) {
        SearchPos = -1;
        i = FirstHolding(0, fragment);
    }
    if (!i) {
        SearchPos = -1;
        return std::nullopt;
    }
    DateValue d;
    if (PanelTab == 1) {
        // A Julian reading: in the Gregorian style the grid shows its Gregorian date.
        d = AddDays(MakeDate(CurYear, 1, 1), *i);
        if (GrigStyle) d = AddDays(d, StyleShift(True, d));
    } else {
        d = DateValue(DayNumber(CurYear, 1, 1) + *i);
        if (!GrigStyle) d = JulianOf(d);
    }
    return SearchHit{*i, d};
}
