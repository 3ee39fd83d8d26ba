#include "search/day_search.h"

#include <QStringList>

#include <cmath>

#include "church/church_texts.h"
#include "church/church_week.h"
#include "core/style_shift.h"
#include "holidays/holiday_records.h"

QString HolidayDayText(DateValue gregorian, int monthLen)
{
    const QString fixed = ReadPrazConst(DayOfLeapYear(gregorian)).Text;
    return fixed + MovableHolidayOf(ReadPrazVar(MonthOf(gregorian)), gregorian, monthLen);
}

bool DayTextHolds(const QString& dayText, const QString& fragment)
{
    return !dayText.isEmpty() && TextHolds(dayText, fragment);
}

namespace {

// The day offset i of the displayed Julian year stands for, as the grid of the style shown
// reads it. A Gregorian common century year lacks the Julian 29 February: the year is counted
// four years on, where it exists, and that day is read by its month and day alone.
DateValue OrthodoxShown(int offset, const SearchScope& scope)
{
    const int32_t CurYear = scope.year;
    const bool newStyle = scope.style == Style::Gregorian;
    if (!IsGregorianCommonCentury(CurYear)) {
        DateValue d = AddDays(MakeDate(CurYear, 1, 1), offset);
        if (newStyle) d = AddDays(d, StyleShift(CurYear, scope.style, true, d));
        return d;
    }
    const DateValue r = AddDays(MakeDate(CurYear + 4, 1, 1), offset);
    if (MonthOf(r) == 2 && DayOf(r) == 29) {
        if (!newStyle) return r;
        const DateValue feb28 = MakeDate(CurYear, 2, 28);
        return AddDays(feb28, StyleShift(CurYear, scope.style, true, feb28) + 1);
    }
    DateValue d = MakeDate(YearOf(r) - 4, MonthOf(r), DayOf(r));
    if (newStyle) d = AddDays(d, StyleShift(CurYear, scope.style, true, d));
    return d;
}

// The labels of the Orthodox page on the day a hit lands on, in the page's order, read the way
// the day view reads them (the four-year device included), so that the panel of a found day
// always shows the fragment.
QStringList OrthodoxLabelsShown(DateValue shown, const SearchScope& scope)
{
    const DateValue day = ClickedDate(scope.year, MonthOf(shown), DayOf(shown), scope.style);
    const ChurchDayTexts t = ChurchTextsOfDay(day, scope.year, scope.style);
    const ChurchWeekLines w = ChurchWeekLinesOfDay(day, scope.year);
    return {WeekLine(w.week), t.feastsSaints, t.fasts, w.fasting.text};
}

}  // namespace

QString OrthodoxSearchText(int offset, const SearchScope& scope)
{
    // The feasts and saints run straight into the fast, as the search has always read them; the
    // week line and the fasting line are labels of their own, so a fragment never runs from one
    // of them into the texts beside it.
    const QStringList l = OrthodoxLabelsShown(OrthodoxShown(offset, scope), scope);
    QStringList parts;
    for (const QString& p : {l[0], l[1] + l[2], l[3]})
        if (!p.isEmpty()) parts << p;
    return parts.join(u'\r');
}

QStringList OrthodoxSearchLabels(int offset, const SearchScope& scope)
{
    return OrthodoxLabelsShown(OrthodoxShown(offset, scope), scope);
}

QStringList HolidayDayLabels(DateValue gregorian, int monthLen)
{
    return {ReadPrazConst(DayOfLeapYear(gregorian)).Text,
            MovableHolidayOf(ReadPrazVar(MonthOf(gregorian)), gregorian, monthLen)};
}

namespace {

bool Holds(int offset, const QString& fragment, const SearchScope& scope)
{
    if (scope.orthodox) return DayTextHolds(OrthodoxSearchText(offset, scope), fragment);
    // The true day, not MakeDate's: the years 30..99 would match weekdays 1900 years later.
    const DateValue d = DateValue(DayNumber(scope.year, 1, 1) + offset);
    return DayTextHolds(HolidayDayText(d, scope.monthLen[MonthOf(d)]), fragment);
}

std::optional<int> FirstHolding(int from, const QString& fragment, const SearchScope& scope)
{
    for (int i = from; i <= kLastSearchOffset; ++i)
        if (Holds(i, fragment, scope)) return i;
    return std::nullopt;
}

}  // namespace

std::optional<SearchHit> NextSearchHit(const QString& fragment, const SearchScope& scope, int16_t& pos)
{
    const int from = pos + 1;
    std::optional<int> i = FirstHolding(from, fragment, scope);
    if (!i && from > 0) {
        pos = -1;
        i = FirstHolding(0, fragment, scope);
    }
    if (!i) {
        pos = -1;
        return std::nullopt;
    }
    DateValue d;
    if (scope.orthodox) {
        d = OrthodoxShown(*i, scope);
    } else {
        d = DateValue(DayNumber(scope.year, 1, 1) + *i);
        if (scope.style == Style::Julian) d = JulianOf(d, scope.year);
    }
    return SearchHit{*i, d};
}
