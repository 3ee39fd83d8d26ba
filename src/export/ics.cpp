#include "export/ics.h"

#include <QCryptographicHash>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <tuple>
#include <QStringList>
#include <vector>

#include "astro/moon.h"
#include "church/church_texts.h"
#include "church/church_week.h"
#include "core/calendar_state.h"
#include "core/month_names.h"
#include "core/style_shift.h"
#include "holidays/holiday_records.h"

namespace {

// "5 мая 2002 г.", put together without a format string: a million events write two each.
void AppendDateWords(QString& s, const YearMonthDay& v)
{
    char digits[24];
    auto number = [&](int64_t x) {
        const auto r = std::to_chars(digits, digits + sizeof digits, x);
        for (const char* c = digits; c < r.ptr; ++c) s += QLatin1Char(*c);
    };
    number(v.day);
    s += u' ';
    if (v.month >= 1 && v.month <= 12) s += kGenitiveMonths[v.month - 1];
    s += u' ';
    number(v.year);
    s += QStringView(u" г.");
}

// The day in the style the user reads first, then in the other one.
QString BothStyles(int64_t n, Style first)
{
    const bool julianFirst = first == Style::Julian;
    const YearMonthDay g = CivilOf(n), j = JulianCivilOf(n);
    QString s;
    s.reserve(96);
    AppendDateWords(s, julianFirst ? j : g);
    s += julianFirst ? QStringView(u" по старому стилю (") : QStringView(u" по новому стилю (");
    AppendDateWords(s, julianFirst ? g : j);
    s += julianFirst ? QStringView(u" по новому стилю)") : QStringView(u" по старому стилю)");
    return s;
}

QStringList LinesOf(const QString& text)
{
    QStringList out;
    // CR LF, CR and LF each end a line; the empty lines between two of them are dropped below.
    const QStringView t(text);
    for (qsizetype from = 0; from <= t.size();) {
        qsizetype to = from;
        while (to < t.size() && t[to] != u'\r' && t[to] != u'\n') ++to;
        const QStringView line = t.mid(from, to - from).trimmed();
        from = to + 1;
        if (line.isEmpty()) continue;
        const QString s = line.toString();
        // "(Масленая)" under "Неделя Мясопустная": a line in brackets belongs to the one above.
        if (s.startsWith(u'(') && !out.isEmpty()) out.last() += u' ' + s;
        else out << s;
    }
    return out;
}

// A great feast, written in capitals, titles the day: its lines go before the others.
QStringList GreatFirst(const QStringList& lines)
{
    auto great = [](const QString& l) {
        // A bracketed line joined to it, "(Вербное воскресенье)", is not part of the name.
        const qsizetype bracket = l.indexOf(QStringLiteral(" ("));
        bool letter = false;
        for (QChar c : bracket < 0 ? QStringView(l) : QStringView(l).left(bracket)) {
            if (c.isLower()) return false;
            letter = letter || c.isLetter();
        }
        return letter;
    };
    QStringList out;
    for (const QString& l : lines)
        if (great(l)) out << l;
    for (const QString& l : lines)
        if (!great(l)) out << l;
    return out;
}

QByteArray ShortHash(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().left(10);
}

const char* const kByDay[] = {"", "MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// Appends the content line name:value, value already in UTF-8, folded as IcsLine folds it.
// line: where the line is put in one piece first; a writer of many lines keeps one for all.
void AppendFolded(QByteArray& out, std::string& line, QByteArrayView name, QByteArrayView value)
{
    line.assign(name.data(), size_t(name.size()));
    line += ':';
    line.append(value.data(), size_t(value.size()));
    const qsizetype size = qsizetype(line.size());
    const qsizetype at = out.size();
    out.resize(at + size + (size / 74 + 1) * 3 + 2);  // each fold adds three bytes
    char* o = out.data() + at;
    qsizetype start = 0, room = 75;
    while (size - start > room) {
        qsizetype cut = start + room;
        while (cut > start && (uchar(line[size_t(cut)]) & 0xC0) == 0x80) --cut;  // not inside a character
        o = std::copy(line.data() + start, line.data() + cut, o);
        *o++ = '\r';
        *o++ = '\n';
        *o++ = ' ';
        start = cut;
        room = 74;  // the leading space of a continuation counts
    }
    o = std::copy(line.data() + start, line.data() + size, o);
    *o++ = '\r';
    *o++ = '\n';
    out.resize(o - out.data());
}

class Writer {
public:
    Writer(const IcsOptions& o, const std::function<void(const QByteArray&)>& sink)
        : o_(o), sink_(sink), stamp_(o.stamp.toUtf8())
    {
    }
    ~Writer() { Flush(); }

    void Line(const QByteArray& name, const QString& value, bool escape = true)
    {
        Raw(name, (escape ? IcsEscape(value) : value).toUtf8());
    }
    // A line whose value is written as it is, in UTF-8.
    void Raw(QByteArrayView name, QByteArrayView value)
    {
        AppendFolded(buf_, line_, name, value);
        if (buf_.size() > (1 << 20)) Flush();
    }
    // An all-day event from day first to day last, both included.
    void Event(const QByteArray& uid, int64_t first, int64_t last, const QString& summary, const QString& description,
               const QStringList& categories, const QByteArray& rrule = {})
    {
        Raw("BEGIN", "VEVENT");
        Raw("UID", uid + "@dirirezud");
        Raw("DTSTAMP", stamp_);
        Raw("DTSTART;VALUE=DATE", IcsDate(first));
        Raw("DTEND;VALUE=DATE", IcsDate(last + 1));
        if (!rrule.isEmpty()) Raw("RRULE", rrule);
        Line("SUMMARY", summary);
        if (!description.isEmpty()) Line("DESCRIPTION", description);
        // Each value escaped on its own: the commas between them separate values.
        if (categories.size() == 1) {
            Line("CATEGORIES", IcsEscape(categories.first()), false);
        } else {
            QStringList values;
            for (const QString& c : categories) values << IcsEscape(c);
            Line("CATEGORIES", values.join(u','), false);
        }
        Raw("TRANSP", "TRANSPARENT");
        Raw("END", "VEVENT");
    }
    void Flush()
    {
        if (!buf_.isEmpty()) sink_(buf_);
        buf_.resize(0);  // its memory kept for the next megabyte
    }

private:
    const IcsOptions& o_;
    const std::function<void(const QByteArray&)>& sink_;
    const QByteArray stamp_;
    QByteArray buf_;
    std::string line_;  // reused from line to line: a new one each line cost 6% of an export
};

// A church period open since first, one line of the fast texts.
struct OpenPeriod {
    QString line;
    int64_t first, last;
};

void ClosePeriod(Writer& w, const OpenPeriod& p, Style first)
{
    const QStringList category{p.line.contains(QStringLiteral("пост"), Qt::CaseInsensitive)
                                   ? QStringLiteral("Пост")
                                   : QStringLiteral("Церковный период")};
    const QString description = QStringLiteral("%1\nс %2\nпо %3")
                                    .arg(p.line, BothStyles(p.first, first), BothStyles(p.last, first));
    w.Event("fast-" + IcsDate(p.first) + "-" + ShortHash(p.line), p.first, p.last, p.line, description, category);
}

// The days of the calendar, 1 January 1 to 31 December 3000, and a bound on how far a period
// is followed past the range (the longest, Great Lent, has 42 days).
const int64_t kFirstDay = DayNumber(1, 1, 1), kLastDay = DayNumber(3000, 12, 31);
constexpr int64_t kLongestPeriod = 400;

bool Holds(const ChurchSource& church, int64_t n, const QString& line)
{
    return LinesOf(church(n).fasts).contains(line);
}

void WriteHolidays(Writer& w, const IcsOptions& o)
{
    // Fixed holidays: the record of each day of a leap year, recurring from its first day on
    // or after 1 January of the first year (29 February only in leap years).
    for (int n = 1; n <= kConstRecords; ++n) {
        const PrazConstRec rec = ReadPrazConst(n);
        const QStringList lines = LinesOf(rec.Text);
        if (lines.isEmpty() && !rec.RedDay) continue;
        const int64_t leapDay = DayNumber(2000, 1, 1) + n - 1;
        const YearMonthDay md = CivilOf(leapDay);
        int64_t y = o.from;
        if (md.month == 2 && md.day == 29)
            while (!IsGregorianLeapYear(y)) ++y;
        const int64_t first = DayNumber(y, md.month, md.day);
        QStringList categories{QStringLiteral("Праздник")};
        if (rec.RedDay) categories << QStringLiteral("Красный день");
        const QString summary = lines.isEmpty() ? QStringLiteral("Красный день") : lines.first();
        w.Event(QStringLiteral("holiday-fixed-%1").arg(md.month * 100 + md.day, 4, 10, QLatin1Char('0')).toLatin1(), first,
                first, summary, LinesOf(rec.Text).join(u'\n'), categories,
                QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYMONTHDAY=%2").arg(md.month).arg(md.day).toLatin1());
    }
    // Movable holidays: the n-th or the last weekday of their month, every year.
    for (int m = 1; m <= kVarRecords; ++m) {
        const PrazVarRec rec = ReadPrazVar(m);
        for (int k = 0; k < int(rec.Item.size()); ++k) {
            const PrazVarItem& it = rec.Item[k];
            const QStringList lines = LinesOf(it.Text);
            if (lines.isEmpty() || !it.When) continue;
            const WeekdayOfMonth when = *it.When;
            // The first such day in the first year.
            const int len = int(DayNumber(m == 12 ? o.from + 1 : o.from, m == 12 ? 1 : m + 1, 1) - DayNumber(o.from, m, 1));
            int64_t first = 0;
            for (int d = 1; d <= len && !first; ++d) {
                const int64_t day = DayNumber(o.from, m, d);
                const int wd = int(((day % 7) + 7 + 5) % 7) + 1;  // 30 Dec 1899 was a Saturday
                if (when.Names(d, wd, len)) first = day;
            }
            const bool last = when.week == WeekOfMonth::Last;
            const QByteArray byDay = (last ? QByteArray("-1") : QByteArray::number(int(when.week) + 1)) + kByDay[when.weekday];
            w.Event(QStringLiteral("holiday-movable-%1-%2").arg(m).arg(QString::fromLatin1(byDay)).toLatin1(), first, first,
                    lines.first(), lines.join(u'\n'), {QStringLiteral("Праздник")},
                    QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYDAY=%2").arg(m).arg(QString::fromLatin1(byDay)).toLatin1());
        }
    }
}

}  // namespace

QString IcsEscape(const QString& text)
{
    auto special = [](char16_t c) { return c == u'\\' || c == u';' || c == u',' || c == u'\n' || c == u'\r'; };
    const char16_t* const begin = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = begin + text.size();
    const char16_t* p = std::find_if(begin, end, special);
    if (p == end) return text;  // most texts: nothing to escape, nothing copied
    // Written in place: a unit takes at most two.
    QString out(text.size() * 2, Qt::Uninitialized);
    char16_t* o = std::copy(begin, p, reinterpret_cast<char16_t*>(out.data()));
    for (; p < end; ++p) {
        switch (*p) {
        case u'\\': *o++ = u'\\'; *o++ = u'\\'; break;
        case u';': *o++ = u'\\'; *o++ = u';'; break;
        case u',': *o++ = u'\\'; *o++ = u','; break;
        case u'\n': *o++ = u'\\'; *o++ = u'n'; break;
        case u'\r': break;
        default: *o++ = *p;
        }
    }
    out.truncate(o - reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QByteArray IcsLine(const QByteArray& name, const QString& value, bool escape)
{
    QByteArray out;
    std::string line;
    AppendFolded(out, line, name, (escape ? IcsEscape(value) : value).toUtf8());
    return out;
}

QByteArray IcsDate(int64_t n)
{
    const YearMonthDay v = CivilOf(n);
    if (v.year >= 0 && v.year <= 9999) {
        const int digits[] = {v.year / 1000, v.year / 100 % 10, v.year / 10 % 10, v.year % 10,
                              v.month / 10, v.month % 10, v.day / 10, v.day % 10};
        QByteArray out(8, Qt::Uninitialized);
        for (int i = 0; i < 8; ++i) out[i] = char('0' + digits[i]);
        return out;
    }
    return QStringLiteral("%1%2%3")
        .arg(v.year, 4, 10, QLatin1Char('0'))
        .arg(v.month, 2, 10, QLatin1Char('0'))
        .arg(v.day, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

void WriteIcs(const IcsOptions& o, const ChurchSource& church, const std::function<void(const QByteArray&)>& sink)
{
    Writer w(o, sink);
    w.Line("BEGIN", QStringLiteral("VCALENDAR"), false);
    w.Line("VERSION", QStringLiteral("2.0"), false);
    w.Line("PRODID", QStringLiteral("-//Dirirezud//Perpetual calendar//RU"), false);
    w.Line("CALSCALE", QStringLiteral("GREGORIAN"), false);
    w.Line("X-WR-CALNAME", QStringLiteral("Православный календарь и праздники"));

    if (o.feasts || o.fasts || o.saints) {
        std::vector<OpenPeriod> open;
        const int64_t first = DayNumber(o.from, 1, 1), last = DayNumber(o.to, 12, 31);
        for (int64_t n = first; n <= last; ++n) {
            const ChurchDay day = church(n);
            const QStringList feasts = GreatFirst(LinesOf(day.feasts)), saints = LinesOf(day.saints);
            // Each day's description ends with what may be eaten on it.
            const QString fasting = day.fasting.isEmpty() ? QString() : u'\n' + day.fasting;
            if (o.feasts && !feasts.isEmpty()) {
                QStringList all = feasts;
                all += saints;
                w.Event("feast-" + IcsDate(n), n, n, feasts.first(),
                        BothStyles(n, o.style) + u'\n' + all.join(u'\n') + fasting, {QStringLiteral("Церковный праздник")});
            }
            if (o.saints && !saints.isEmpty())
                w.Event("saints-" + IcsDate(n), n, n, saints.first(),
                        BothStyles(n, o.style) + u'\n' + saints.join(u'\n') + fasting, {QStringLiteral("Память святых")});
            if (o.fasts) {
                const QStringList lines = LinesOf(day.fasts);
                std::vector<OpenPeriod> still;
                for (const OpenPeriod& p : open) {
                    if (lines.contains(p.line)) still.push_back({p.line, p.first, n});
                    else ClosePeriod(w, p, o.style);
                }
                for (const QString& l : lines) {
                    bool known = false;
                    for (const OpenPeriod& p : still) known = known || p.line == l;
                    if (known) continue;
                    int64_t begun = n;
                    // Open on the range's first day: written from its true first day, so that
                    // the files of two ranges hold the same event.
                    if (n == first)
                        while (begun > kFirstDay && n - begun < kLongestPeriod && Holds(church, begun - 1, l)) --begun;
                    still.push_back({l, begun, n});
                }
                open.swap(still);
            }
        }
        for (OpenPeriod& p : open) {
            const int64_t end = p.last;
            while (p.last < kLastDay && p.last - end < kLongestPeriod && Holds(church, p.last + 1, p.line)) ++p.last;
            ClosePeriod(w, p, o.style);
        }
    }

    if (o.fasting) {
        const int64_t first = DayNumber(o.from, 1, 1), last = DayNumber(o.to, 12, 31);
        for (int64_t n = first; n <= last; ++n) {
            const ChurchDay day = church(n);
            if (!day.fastDay) continue;
            QString description = BothStyles(n, o.style);
            if (!day.week.isEmpty()) description += u'\n' + day.week;
            w.Event("fasting-" + IcsDate(n), n, n, day.fasting, description, {QStringLiteral("Постный день")});
        }
    }

    if (o.holidays) WriteHolidays(w, o);

    if (o.moon) {
        for (int y = o.from; y <= o.to; ++y) {
            for (int m = 1; m <= 12; ++m) {
                const int len = int(DayNumber(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1) - DayNumber(y, m, 1));
                // As the new-style grid shows them: the phase on day floor(v), none past the month.
                const MonthMoons mm = MonthMoonDays(y, m, Style::Gregorian, len);
                for (auto [days, kind, summary] : {std::tuple{&mm.newMoon, "newmoon-", u"Новолуние"},
                                                   {&mm.fullMoon, "fullmoon-", u"Полнолуние"}}) {
                    for (float v : *days) {
                        const int d = int(std::floor(v));
                        if (d < 1 || d > len) continue;
                        const int64_t n = DayNumber(y, m, d);
                        w.Event(kind + IcsDate(n), n, n, QString::fromUtf16(summary), BothStyles(n, o.style),
                                {QStringLiteral("Луна")});
                    }
                }
            }
        }
    }
    w.Line("END", QStringLiteral("VCALENDAR"), false);
}

ChurchDay DayViewChurch::operator()(int64_t n) const
{
    const YearMonthDay v = CivilOf(n);
    // As a click on the day's cell in the new style reads it.
    const ChurchDayParts p = ChurchPartsOfDay(ClickedDate(v.year, v.month, v.day, Style::Gregorian), v.year, Style::Gregorian);
    const ChurchWeekLines l = ChurchWeekLinesOf(n);
    return {p.feasts, p.saints, p.fasts, l.fasting.text, l.fasting.fastDay, WeekLine(l.week)};
}
