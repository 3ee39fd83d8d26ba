#include "search/day_search.h"

#include <QStringList>

#include <cmath>

#include "church/church_texts.h"
#include "church/church_week.h"
#include "core/calendar_state.h"
#include "core/style_shift.h"
#include "holidays/holiday_records.h"

QString HolidayDayText(DateValue gregorian)
{
    const QString fixed = ReadPrazConst(DayOfLeapYear(gregorian)).Text;
    return fixed + MovableHolidayOf(ReadPrazVar(MonthOf(gregorian)), gregorian);
}

bool DayTextHolds(const QString& dayText, const QString& fragment)
{
    return !dayText.isEmpty() && TextHolds(dayText, fragment);
}

namespace {

// The day offset i of the displayed Julian year stands for, as the grid of the style shown
// reads it. A Gregorian common century year lacks the Julian 29 February: the year is counted
// four years on, where it exists, and that day is read by its month and day alone.
DateValue OrthodoxShown(int offset)
{
    using namespace Calendar;
    if (CurYear % 100 != 0 || CurYear % 400 == 0) {
        DateValue d = AddDays(MakeDate(CurYear, 1, 1), offset);
        if (GrigStyle) d = AddDays(d, StyleShift(True, d));
        return d;
    }
    const DateValue r = AddDays(MakeDate(CurYear + 4, 1, 1), offset);
    if (MonthOf(r) == 2 && DayOf(r) == 29) {
        if (!GrigStyle) return r;
        DateValue feb28 = MakeDate(CurYear, 2, 28);
        return AddDays(feb28, StyleShift(True, feb28) + 1);
    }
    DateValue d = MakeDate(YearOf(r) - 4, MonthOf(r), DayOf(r));
    if (GrigStyle) d = AddDays(d, StyleShift(True, d));
    return d;
}

// The labels of the Orthodox page on the day a hit lands on, in the page's order, read the way
// the day view reads them (the four-year device included), so that the panel of a found day
// always shows the fragment.
QStringList OrthodoxLabelsShown(DateValue shown)
{
    const DateValue day = ClickedDate(Calendar::CurYear, MonthOf(shown), DayOf(shown));
    const ChurchDayTexts t = ChurchTextsOfDay(day);
    const ChurchWeekLines w = ChurchWeekLinesOfDay(day);
    return {WeekLine(w.week), t.feastsSaints, t.fasts, w.fasting.text};
}

}  // namespace

QString OrthodoxSearchText(int offset)
{
    // The feasts and saints run straight into the fast, as the search has always read them; the
    // week line and the fasting line are labels of their own, so a fragment never runs from one
    // of them into the texts beside it.
    const QStringList l = OrthodoxLabelsShown(OrthodoxShown(offset));
    QStringList parts;
    for (const QString& p : {l[0], l[1] + l[2], l[3]})
        if (!p.isEmpty()) parts << p;
    return parts.join(u'\r');
}

QStringList OrthodoxSearchLabels(int offset) { return OrthodoxLabelsShown(OrthodoxShown(offset)); }

QStringList HolidayDayLabels(DateValue gregorian)
{
    return {ReadPrazConst(DayOfLeapYear(gregorian)).Text, MovableHolidayOf(ReadPrazVar(MonthOf(gregorian)), gregorian)};
}

namespace {

bool Holds(int offset, const QString& fragment)
{
    using namespace Calendar;
    if (PanelTab == 1) return DayTextHolds(OrthodoxSearchText(offset), fragment);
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
        d = OrthodoxShown(*i);
    } else {
        d = DateValue(DayNumber(CurYear, 1, 1) + *i);
        if (!GrigStyle) d = JulianOf(d);
    }
    return SearchHit{*i, d};
}
