#include "church/church_texts.h"

#include <QList>
#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>
#include <cmath>

#include "church/church_tables.h"
#include "church/menology.h"
#include "church/pascha.h"
#include "core/style_shift.h"

namespace {

constexpr QChar kCr = u'\r';

// Every line followed by a carriage return.
QString Lines(const QStringList& lines)
{
    QString s;
    for (const QString& l : lines) {
        s += l;
        s += kCr;
    }
    return s;
}

const ChurchTables& Tables() { return LoadedChurchTables(); }

int64_t Whole(DateValue d) { return int64_t(std::floor(d)); }

// A day's fixed feasts, put together when the day is first asked for: a start shows one day.
const QString& FixedFeastText(int month, int day)
{
    static std::array<QString, 13 * 32> texts;
    static std::bitset<13 * 32> made;
    const size_t i = size_t(month * 32 + day);
    if (!made[i]) {
        made[i] = true;
        for (const FixedFeastRow& f : Tables().fixedFeasts)
            if (f.month == month && f.day == day) texts[i] = Lines(f.lines);
    }
    return texts[i];
}

// The text of a row, put together at its first use: a row's text is asked for on every day it
// covers. Each kind of row is one table, so the kind keys the texts.
template <typename Row> const QString& TextOf(const std::vector<Row>& rows, const Row* r)
{
    static std::vector<std::optional<QString>> texts(rows.size());
    std::optional<QString>& t = texts[size_t(r - rows.data())];
    if (!t) t = std::is_same_v<Row, MovableFastRow> ? r->lines.join(kCr) : Lines(r->lines);
    return *t;
}

// The day of the month of the Saturday on or before a Julian month and day of the year, by
// the weekday of the true day (the years 30..99 are stored 1900 years on, where the weekdays
// differ).
int SaturdayOnOrBefore(int year, int month, int day)
{
    const int w = WeekdayOf(DateValue(DayNumber(year, month, day) + JulianLag(year)));
    return day - (w + 1) % 7;
}

// The tables' rows are in order, without overlaps (the parser sees to it): a search ends at the
// first row past the day.
const MovableFeastRow* MovableFeastAt(int64_t fromPascha)
{
    for (const MovableFeastRow& m : Tables().movableFeasts) {
        if (fromPascha < m.from) break;
        if (fromPascha <= m.to) return &m;
    }
    return nullptr;
}

const FixedFastRow* FixedFastOn(int month, int day)
{
    for (const FixedFastRow& f : Tables().fixedFasts) {
        if (f.month > month) break;
        if (f.month == month && day >= f.from && day <= f.to) return &f;
    }
    return nullptr;
}

// pascha, year and yearsMoved place a row that ends on a day of the year.
const MovableFastRow* MovableFastAt(int64_t fromPascha, DateValue pascha, int year, int yearsMoved)
{
    for (const MovableFastRow& m : Tables().movableFasts) {
        if (fromPascha < m.from) break;
        const int64_t to = m.toMonth ? Whole(MakeDate(year + yearsMoved, m.toMonth, m.toDay)) - Whole(pascha) : m.to;
        if (fromPascha <= to) return &m;
    }
    return nullptr;
}

const QString* LentenAt(int64_t fromPascha)
{
    for (const LentenRow& l : Tables().lenten)
        if (fromPascha == l.offset) return &l.line;
    return nullptr;
}

// Whether the day of month m, d can be an autumn row's Saturday: that falls up to six days
// before the row's day, or thirteen where the Kazan icon moves it a week earlier, and in the
// month before where that runs past the first.
bool MayBeSaturdayOf(const AutumnSaturdayRow& a, int m, int d)
{
    if (m == a.month) return d <= a.day && d >= a.day - 13;
    return a.day <= 13 && m == (a.month + 10) % 12 + 1;
}

}  // namespace

QString FeastOf(DateValue day, DateValue pascha, int year, int yearsMoved)
{
    const int month = MonthOf(day), dayOfMonth = DayOf(day);
    const QString& fixed = FixedFeastText(month, dayOfMonth);
    const ChurchTables& tables = Tables();
    if (const MovableFeastRow* m = MovableFeastAt(Whole(day) - Whole(pascha))) {
        const QString& lines = TextOf(tables.movableFeasts, m);
        return m->place == FeastPlace::After ? fixed + lines : lines + fixed;
    }
    for (const AutumnSaturdayRow& a : tables.autumnSaturdays) {
        if (!MayBeSaturdayOf(a, month, dayOfMonth)) continue;
        int saturday = SaturdayOnOrBefore(year, a.month, a.day);
        // A memorial Saturday never falls on the feast of the Kazan icon: it goes a week earlier.
        if (a.month == 10 && saturday == 22) saturday -= 7;
        // Read in the frame of the day, moved like it.
        if (Whole(MakeDate(year + yearsMoved, a.month, saturday)) == Whole(day)) {
            const QString& lines = TextOf(tables.autumnSaturdays, &a);
            return a.place == FeastPlace::After ? fixed + lines : lines + fixed;
        }
    }
    return fixed;
}

QString FastOf(DateValue day, DateValue pascha, int year, int yearsMoved)
{
    const ChurchTables& tables = Tables();
    const FixedFastRow* fixed = FixedFastOn(MonthOf(day), DayOf(day));
    const QString result = fixed ? TextOf(tables.fixedFasts, fixed) : QString();
    if (const MovableFastRow* m = MovableFastAt(Whole(day) - Whole(pascha), pascha, year, yearsMoved))
        return result + TextOf(tables.movableFasts, m);
    return result;
}

QString SaintsOf(DateValue day, DateValue pascha)
{
    const int y = YearOf(day), m = MonthOf(day), d = DayOf(day);
    QString t = MenologyRow(m, d);
    if (m == 2 && d == 28 && y % 4 != 0) t += kCr + MenologyRow(2, 29);
    if (const QString* lenten = LentenAt(Whole(day) - Whole(pascha))) return *lenten + kCr + t;
    return t;
}

namespace {

DateValue PaschaFor(ChurchYear y)
{
    const DateValue p = PaschaOf(y.year, Style::Julian);
    return y.moved ? FourYearsOn(p) : p;
}

}  // namespace

QString FeastOfDay(DateValue d, ChurchYear y) { return FeastOf(d, PaschaFor(y), y.year, y.moved ? 4 : 0); }

QString FastOfDay(DateValue d, ChurchYear y) { return FastOf(d, PaschaFor(y), y.year, y.moved ? 4 : 0); }

QString SaintsOfDay(DateValue d, ChurchYear y) { return SaintsOf(d, PaschaFor(y)); }

ChurchDayTexts ChurchTextsOfDay(DateValue g, int32_t year, Style shown)
{
    const ChurchDayParts p = ChurchPartsOfDay(g, year, shown);
    return {p.feasts + p.saints, p.fasts};
}

ChurchDayParts ChurchPartsOfDay(DateValue g, int32_t year, Style shown)
{
    // The day view's century flag: the year of the day as the style shows it.
    const int y = YearOf(AddDays(g, -StyleShift(year, shown, false, g)));
    const bool moved = IsGregorianCommonCentury(y);
    DateValue j = JulianOf(moved ? FourYearsOn(g) : g, year);
    // In the old style a late December of the displayed year falls in the next Gregorian
    // January, whose month rule takes the lag of the year before: one day off after a
    // Gregorian common century year (Christmas would show on 24 December 1900).
    const int lag = JulianLag(year);
    if (!moved && shown == Style::Julian && MonthOf(g) <= 2 && YearOf(g) > year && lag != JulianLag(year - 1))
        j = AddDays(g, -lag);
    // Early January of the years 100 and 200 falls in the Gregorian December before, whose
    // month rule takes the lag of the displayed year instead of the one before.
    if (!moved && shown == Style::Julian && MonthOf(g) == 12 && YearOf(g) < year && lag != JulianLag(year - 1))
        j = AddDays(g, -JulianLag(year - 1));
    // One Pascha for the three texts of the day.
    const DateValue pascha = PaschaFor({year, moved});
    const int offset = moved ? 4 : 0;
    return {FeastOf(j, pascha, year, offset), SaintsOf(j, pascha), FastOf(j, pascha, year, offset)};
}

namespace {

// A line written with its letters spaced (one blank between letters, two between words), read
// as the words it spells, with the index in the caption of each character kept.
struct Unspaced {
    QString text;
    QList<qsizetype> at;
};

std::optional<Unspaced> UnspacedLine(const QString& caption, qsizetype begin, qsizetype end)
{
    Unspaced u;
    qsizetype i = begin;
    while (i < end) {
        if (caption[i] == u' ') return std::nullopt;
        u.text += caption[i];
        u.at << i;
        if (++i == end) break;
        if (caption[i] != u' ') return std::nullopt;  // two letters side by side: plain text
        if (i + 1 < end && caption[i + 1] == u' ') {
            u.text += u' ';
            u.at << i;
            ++i;
        }
        ++i;
        if (i == end) return std::nullopt;  // a trailing blank
    }
    if (u.text.size() < 3 || u.text.size() == end - begin) return std::nullopt;
    return u;
}

// [begin, end) of each line of a caption whose lines are separated by a lone carriage return.
QList<std::pair<qsizetype, qsizetype>> LinesOfCaption(const QString& caption)
{
    QList<std::pair<qsizetype, qsizetype>> lines;
    qsizetype b = 0;
    for (;;) {
        const qsizetype e = caption.indexOf(u'\r', b);
        lines.push_back({b, e < 0 ? caption.size() : e});
        if (e < 0) return lines;
        b = e + 1;
    }
}

}  // namespace

bool TextHolds(const QString& text, const QString& search)
{
    if (text.contains(search, Qt::CaseInsensitive)) return true;
    for (const auto& [b, e] : LinesOfCaption(text))
        if (const std::optional<Unspaced> u = UnspacedLine(text, b, e))
            if (u->text.contains(search, Qt::CaseInsensitive)) return true;
    return false;
}

QString MarkSearch(const QString& caption, const QString& search)
{
    qsizetype b = 0, e = search.size();
    while (b < e && search[b] == u' ') ++b;
    while (e > b && search[e - 1] == u' ') --e;
    if (b == e) return caption;
    // Marked spans [first, second) of the caption, as typed first.
    QList<std::pair<qsizetype, qsizetype>> marks;
    for (qsizetype from = 0;;) {
        const qsizetype p = caption.indexOf(search, from, Qt::CaseInsensitive);
        if (p < 0) break;
        marks.push_back({p, p + search.size()});
        from = p + search.size();
    }
    // A word typed without its letter spacing marks the spaced word as it is shown, on the
    // lines where the text as typed is not found.
    for (const auto& [lb, le] : LinesOfCaption(caption)) {
        bool marked = false;
        for (const auto& m : marks) marked = marked || (m.first < le && m.second > lb);
        if (marked) continue;
        const std::optional<Unspaced> u = UnspacedLine(caption, lb, le);
        if (!u) continue;
        for (qsizetype from = 0;;) {
            const qsizetype p = u->text.indexOf(search, from, Qt::CaseInsensitive);
            if (p < 0) break;
            marks.push_back({u->at[p], u->at[p + search.size() - 1] + 1});
            from = p + search.size();
        }
    }
    std::sort(marks.begin(), marks.end());
    QString t = caption;
    for (auto m = marks.crbegin(); m != marks.crend(); ++m) {
        t.insert(m->second, u'>');
        t.insert(m->first, u'<');
    }
    return t;
}
