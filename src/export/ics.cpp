#include "export/ics.h"

#include <QCryptographicHash>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "astro/moon.h"
#include "church/church_texts.h"
#include "church/church_week.h"
#include "core/calendar_state.h"
#include "core/month_names.h"
#include "core/unit_search.h"
#include "core/style_shift.h"
#include "core/utf8_out.h"
#include "holidays/holiday_records.h"

namespace {

const char* const kByDay[] = {"", "MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// UTF-8 text written in this file: the literal's bytes without its terminating zero.
template <size_t N>
QByteArrayView U8(const char8_t (&s)[N])
{
    return QByteArrayView(reinterpret_cast<const char*>(s), qsizetype(N - 1));
}

// The file in the making. Each content line is written in place, escaped and encoded straight
// from the UTF-16 texts, and folded where it ends; the bytes go to the sink a megabyte at a time.
// Nothing is allocated line by line: a million events write some twenty million lines.
class LineWriter {
public:
    // reserve: what the buffer holds before it grows; a writer of the whole file flushes at a megabyte.
    explicit LineWriter(std::function<void(const QByteArray&)> sink, qsizetype reserve = kChunk + (1 << 16))
        : sink_(std::move(sink))
    {
        buf_.resize(reserve);
        base_ = buf_.data();
    }
    ~LineWriter() { Flush(); }

    void Begin(QByteArrayView name)
    {
        start_ = used_;
        Bytes(name);
        *Room(1) = ':';
        ++used_;
    }
    // Bytes written as they are: ASCII, or text already in UTF-8.
    void Bytes(QByteArrayView b)
    {
        if (b.isEmpty()) return;  // an empty view may have no data at all
        std::memcpy(Room(b.size()), b.data(), size_t(b.size()));
        used_ += b.size();
    }
    // Text in UTF-8, escaped as a TEXT value where escape is set.
    void Text(QStringView text, bool escape = true)
    {
        char* const o = Room(Utf8Out::Room(text.size()));
        used_ = (escape ? Utf8Out::Encode<Utf8Out::kIcs>(o, text) : Utf8Out::Encode<Utf8Out::kRaw>(o, text)) - base_;
    }
    // YYYYMMDD.
    void Date(const YearMonthDay& v)
    {
        if (v.year < 0 || v.year > 9999) return Bytes(IcsDate(DayNumber(v.year, v.month, v.day)));
        Digits(Room(8), v);
        used_ += 8;
    }
    // The eight digits of a date of the years 0..9999 at o.
    static void Digits(char* o, const YearMonthDay& v)
    {
        const int digits[] = {v.year / 1000, v.year / 100 % 10, v.year / 10 % 10, v.year % 10,
                              v.month / 10,  v.month % 10,      v.day / 10,       v.day % 10};
        for (int d : digits) *o++ = char('0' + d);
    }
    static char* Put(char* o, QByteArrayView b) { return std::copy(b.begin(), b.end(), o); }
    // Ends the line begun last: folded at 75 octets, never inside a UTF-8 character, each
    // continuation's leading space counted; then CRLF.
    void End()
    {
        const qsizetype size = used_ - start_;
        if (size > 75) {
            // Where each continuation begins, found first; then the pieces are moved apart in
            // place, the last first.
            cuts_.clear();
            const char* line = base_ + start_;
            for (qsizetype from = 0, room = 75; size - from > room; room = 74) {
                qsizetype cut = from + room;
                while (cut > from && (uchar(line[cut]) & 0xC0) == 0x80) --cut;
                cuts_.push_back(cut);
                from = cut;
            }
            const qsizetype folds = qsizetype(cuts_.size());
            Room(3 * folds);  // each fold adds three bytes
            char* const l = base_ + start_;
            cuts_.push_back(size);
            for (qsizetype j = folds; j >= 1; --j) {
                const qsizetype at = cuts_[size_t(j - 1)];
                std::memmove(l + at + 3 * j, l + at, size_t(cuts_[size_t(j)] - at));
                std::memcpy(l + at + 3 * j - 3, "\r\n ", 3);
            }
            used_ += 3 * folds;
        }
        Bytes("\r\n");
        if (used_ >= kChunk) Flush();
    }
    void Line(QByteArrayView name, QByteArrayView value)
    {
        Begin(name);
        Bytes(value);
        End();
    }
    void Line(QByteArrayView name, QStringView value, bool escape = true)
    {
        Begin(name);
        Text(value, escape);
        End();
    }
    void Flush()
    {
        if (used_ == 0) return;
        const qsizetype size = buf_.size();
        buf_.truncate(used_);
        sink_(buf_);
        buf_.resize(size);    // its memory kept, unless the sink kept these bytes
        base_ = buf_.data();  // a sink that kept them has them to itself
        used_ = 0;
    }

protected:
    // Where n more bytes may be written, at the end of what is written; then Wrote(their end).
    char* Room(qsizetype n)
    {
        if (used_ + n > buf_.size()) {
            buf_.resize(std::max(used_ + n, 2 * buf_.size()));
            base_ = buf_.data();
        }
        return base_ + used_;
    }
    void Wrote(const char* end) { used_ = end - base_; }

private:
    static constexpr qsizetype kChunk = 1 << 20;

    std::function<void(const QByteArray&)> sink_;
    QByteArray buf_;
    char* base_ = nullptr;
    qsizetype used_ = 0, start_ = 0;
    std::vector<qsizetype> cuts_;  // where a long line is folded
};

// A great feast, written in capitals, titles the day: its lines go before the others.
bool Great(QStringView l)
{
    bool letter = false;
    for (qsizetype i = 0; i < l.size(); ++i) {
        const QChar c = l[i];
        // A bracketed line joined to it, "(Вербное воскресенье)", is not part of the name.
        if (c == u' ' && i + 1 < l.size() && l[i + 1] == u'(') break;
        // Most lines tell at their second letter.
        if (c.isLower()) return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

// Whether c is surely no white space (QChar::isSpace false): printable ASCII, and U+00A1 up to
// the first space past U+00A0 (U+1680), Cyrillic among them.
constexpr bool Unspaced(char16_t c) { return (c > 0x20 && c < 0x7F) || (c >= 0xA1 && c < 0x1680); }

// Where the line from d[from] ends: at the first CR or LF, or at n.
qsizetype LineEnd(const char16_t* d, qsizetype from, qsizetype n) { return FindEitherUnit(d, from, n, u'\r', u'\n'); }

// The lines of a text as the day view parts them, kept from day to day in one buffer; where
// asked, each also escaped in UTF-8 once, however many events it goes into.
class Lines {
public:
    // t must outlive the lines: most of them are read where they stand in it.
    void Split(QStringView t, bool encode)
    {
        at_.clear();
        // Lines joined below are put together here; they are never longer than t, so its
        // memory never moves while they are read.
        text_.clear();
        text_.reserve(size_t(t.size()));
        const char16_t* const d = t.utf16();
        const qsizetype n = t.size();
        // CR LF, CR and LF each end a line; the empty lines between two of them are dropped.
        for (qsizetype from = 0; from <= n;) {
            const qsizetype to = LineEnd(d, from, n);
            QStringView line(d + from, to - from);
            // Most lines begin and end with a letter, which no trimming needs to ask about.
            if (!line.isEmpty() && !(Unspaced(line.front().unicode()) && Unspaced(line.back().unicode()))) line = line.trimmed();
            from = to + 1;
            if (line.isEmpty()) continue;
            // "(Масленая)" under "Неделя Мясопустная": a line in brackets belongs to the one above.
            if (line.startsWith(u'(') && !at_.empty()) {
                At& a = at_.back();
                if (!a.joined) {  // the one above is moved here first, the last thing in it
                    const char16_t* const copy = text_.data() + text_.size();
                    text_.append(a.text, a.size);
                    a.text = copy;
                    a.joined = true;
                }
                text_ += u' ';
                text_.append(line.utf16(), size_t(line.size()));
                a.size += 1 + size_t(line.size());
            } else {
                at_.push_back({line.utf16(), size_t(line.size())});
            }
        }
        if (!encode) return;
        bytes_.resize(Utf8Out::Room(n));
        char* const base = bytes_.data();
        char* o = base;
        for (At& a : at_) {
            a.from8 = size_t(o - base);
            o = Utf8Out::Encode<Utf8Out::kIcs>(o, Text(a));
            a.size8 = size_t(o - base) - a.from8;
        }
    }
    qsizetype size() const { return qsizetype(at_.size()); }
    bool empty() const { return at_.empty(); }
    QStringView operator[](qsizetype i) const { return Text(at_[size_t(i)]); }
    // The line escaped, in UTF-8.
    QByteArrayView Escaped(qsizetype i) const
    {
        return QByteArrayView(bytes_.data() + at_[size_t(i)].from8, qsizetype(at_[size_t(i)].size8));
    }
    bool Contains(QStringView line) const
    {
        for (const At& a : at_)
            if (Text(a) == line) return true;
        return false;
    }
    // Each line as the text of a TEXT value, one after another with a line break between them.
    void Write(LineWriter& w) const
    {
        for (qsizetype i = 0; i < size(); ++i) {
            if (i) w.Bytes("\\n");
            w.Bytes(Escaped(i));
        }
    }

private:
    struct At {
        const char16_t* text;
        size_t size;
        bool joined = false;  // text in text_, not in the text split
        size_t from8 = 0, size8 = 0;
    };
    static QStringView Text(const At& a) { return QStringView(a.text, qsizetype(a.size)); }
    std::u16string text_;
    std::string bytes_;
    std::vector<At> at_;
};

QByteArray ShortHash(const QString& text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().left(10);
}

// "5 мая 2002 г. по новому стилю (22 апреля 2002 г. по старому стилю)": the day in the style the
// user reads first, then in the other one.
class BothStyles {
public:
    static constexpr qsizetype kMax = 256;  // two dates of eleven-digit numbers and the longest month
    BothStyles()
    {
        for (int m = 0; m < 12; ++m) months_[m] = kGenitiveMonths[m].toUtf8();
    }
    // Writes at o, at most kMax bytes; returns the end.
    char* Into(char* o, const YearMonthDay& g, const YearMonthDay& j, Style first) const
    {
        const bool julianFirst = first == Style::Julian;
        o = Words(o, julianFirst ? j : g);
        o = Put(o, julianFirst ? U8(u8" по старому стилю (") : U8(u8" по новому стилю ("));
        o = Words(o, julianFirst ? g : j);
        return Put(o, julianFirst ? U8(u8" по новому стилю)") : U8(u8" по старому стилю)"));
    }

private:
    static char* Put(char* o, QByteArrayView b) { return std::copy(b.begin(), b.end(), o); }
    // "5 мая 2002 г."
    char* Words(char* o, const YearMonthDay& v) const
    {
        o = std::to_chars(o, o + 12, v.day).ptr;
        *o++ = ' ';
        if (v.month >= 1 && v.month <= 12) o = Put(o, months_[v.month - 1]);
        *o++ = ' ';
        o = std::to_chars(o, o + 12, v.year).ptr;
        return Put(o, U8(u8" г."));
    }
    QByteArray months_[12];
};

class Writer : public LineWriter {
public:
    enum class Category { ChurchFeast, Saints, Fast, Period, FastDay, Moon, Holiday, RedHoliday };

    Writer(const IcsOptions& o, const std::function<void(const QByteArray&)>& sink) : LineWriter(sink)
    {
        stampStart_ = IcsLine("DTSTAMP", o.stamp, false) + "DTSTART;VALUE=DATE:";
        const std::initializer_list<QStringView> categories[] = {
            {u"Церковный праздник"}, {u"Память святых"}, {u"Пост"}, {u"Церковный период"}, {u"Постный день"},
            {u"Луна"}, {u"Праздник"}, {u"Праздник", u"Красный день"}};
        for (int c = 0; c < 8; ++c) {
            LineWriter end([&](const QByteArray& b) { ends_[c] += b; }, 256);
            end.Begin("CATEGORIES");
            // Each value escaped on its own: the commas between them separate values.
            bool more = false;
            for (QStringView v : categories[c]) {
                if (more) end.Bytes(",");
                end.Text(v);
                more = true;
            }
            end.End();
            end.Bytes("TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n");
        }
    }

    // BEGIN, the UID (its kind, the first day's date where dated, its tail), the stamp, the
    // days from first to last, both included, and the recurrence where there is one.
    void Head(QByteArrayView kind, bool dated, QByteArrayView tail, int64_t first, int64_t last, QByteArrayView rrule = {})
    {
        Head(kind, dated, tail, CivilOf(first), CivilOf(last + 1), rrule);
    }
    // The same from the first day's date and the date of the day after the last.
    void Head(QByteArrayView kind, bool dated, QByteArrayView tail, const YearMonthDay& start, const YearMonthDay& end,
              QByteArrayView rrule = {})
    {
        const bool plain = start.year >= 0 && start.year <= 9999 && end.year >= 0 && end.year <= 9999;
        const qsizetype uid = 4 + kind.size() + (dated ? 8 : 0) + tail.size() + 10;
        if (plain && uid <= 75 && rrule.isEmpty()) {
            // The usual event, in one piece: no line of it long enough to fold.
            char digits[8];
            Digits(digits, start);
            char* o = Room(14 + uid + 2 + stampStart_.size() + 8 + 19 + 8 + 2);
            o = Put(o, "BEGIN:VEVENT\r\nUID:");
            o = Put(o, kind);
            if (dated) o = std::copy(digits, digits + 8, o);
            o = Put(o, tail);
            o = Put(o, "@dirirezud\r\n");
            o = Put(o, stampStart_);
            o = std::copy(digits, digits + 8, o);
            o = Put(o, "\r\nDTEND;VALUE=DATE:");
            Digits(o, end);
            Wrote(Put(o + 8, "\r\n"));
            return;
        }
        Bytes("BEGIN:VEVENT\r\n");
        Begin("UID");
        Bytes(kind);
        if (dated) Date(start);
        Bytes(tail);
        Bytes("@dirirezud");
        End();
        // The dates' lines are never long enough to fold.
        Bytes(stampStart_);
        Date(start);
        Bytes("\r\nDTEND;VALUE=DATE:");
        Date(end);
        Bytes("\r\n");
        if (!rrule.isEmpty()) Line("RRULE", rrule);
    }
    // The categories and the end of the event.
    void Tail(Category c) { Bytes(ends_[int(c)]); }

    void BothStyles(int64_t n, Style first)
    {
        char* o = Room(BothStyles::kMax);
        Wrote(both_.Into(o, CivilOf(n), JulianCivilOf(n), first));
    }
    const class BothStyles& Both() const { return both_; }

private:
    QByteArray stampStart_;  // the stamp's line and the start of the first day's
    QByteArray ends_[8];     // the categories' line and the end, by category
    const class BothStyles both_;
};

// A church period open since first, one line of the fast texts.
struct OpenPeriod {
    QString line;
    int64_t first, last;
};

// What a period's event takes from its line alone, worked out once a line: the same few lines
// come back every year.
class PeriodNames {
public:
    struct Name {
        QString line;
        QByteArray uidTail, escaped;  // "-" and a hash of the line; the line as a TEXT value
        Writer::Category category;
    };
    const Name& Of(const QString& line)
    {
        for (const Name& n : names_)
            if (n.line == line) return n;
        QByteArray escaped(qsizetype(Utf8Out::Room(line.size())), Qt::Uninitialized);
        escaped.truncate(Utf8Out::Encode<Utf8Out::kIcs>(escaped.data(), line) - escaped.data());
        names_.push_back({line, '-' + ShortHash(line), escaped,
                          line.contains(QStringLiteral("пост"), Qt::CaseInsensitive) ? Writer::Category::Fast
                                                                                      : Writer::Category::Period});
        return names_.back();
    }

private:
    std::vector<Name> names_;
};

void ClosePeriod(Writer& w, PeriodNames& names, const OpenPeriod& p, Style first)
{
    const PeriodNames::Name& name = names.Of(p.line);
    w.Head("fast-", true, name.uidTail, p.first, p.last);
    w.Line("SUMMARY", QByteArrayView(name.escaped));
    w.Begin("DESCRIPTION");
    w.Bytes(name.escaped);
    w.Bytes(U8(u8"\\nс "));
    w.BothStyles(p.first, first);
    w.Bytes(U8(u8"\\nпо "));
    w.BothStyles(p.last, first);
    w.End();
    w.Tail(name.category);
}

// The days of the calendar, 1 January 1 to 31 December 3000, and a bound on how far a period
// is followed past the range (the longest, Great Lent, has 42 days).
const int64_t kFirstDay = DayNumber(1, 1, 1), kLastDay = DayNumber(3000, 12, 31);
constexpr int64_t kLongestPeriod = 400;

bool Holds(const ChurchSource& church, int64_t n, const QString& line)
{
    const ChurchDay day = church(n);
    Lines lines;
    lines.Split(day.fasts, false);
    return lines.Contains(line);
}

void WriteHolidays(Writer& w, const IcsOptions& o)
{
    Lines lines;
    // Fixed holidays: the record of each day of a leap year, recurring from its first day on
    // or after 1 January of the first year (29 February only in leap years).
    for (int n = 1; n <= kConstRecords; ++n) {
        const PrazConstRec rec = ReadPrazConst(n);
        lines.Split(rec.Text, true);
        if (lines.empty() && !rec.RedDay) continue;
        const int64_t leapDay = DayNumber(2000, 1, 1) + n - 1;
        const YearMonthDay md = CivilOf(leapDay);
        int64_t y = o.from;
        if (md.month == 2 && md.day == 29)
            while (!IsGregorianLeapYear(y)) ++y;
        const int64_t first = DayNumber(y, md.month, md.day);
        w.Head(QStringLiteral("holiday-fixed-%1").arg(md.month * 100 + md.day, 4, 10, QLatin1Char('0')).toLatin1(), false,
               {}, first, first, QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYMONTHDAY=%2").arg(md.month).arg(md.day).toLatin1());
        if (lines.empty()) w.Line("SUMMARY", u"Красный день");
        else w.Line("SUMMARY", lines.Escaped(0));
        if (!lines.empty()) {
            w.Begin("DESCRIPTION");
            lines.Write(w);
            w.End();
        }
        w.Tail(rec.RedDay ? Writer::Category::RedHoliday : Writer::Category::Holiday);
    }
    // Movable holidays: the n-th or the last weekday of their month, every year.
    for (int m = 1; m <= kVarRecords; ++m) {
        const PrazVarRec rec = ReadPrazVar(m);
        for (int k = 0; k < int(rec.Item.size()); ++k) {
            const PrazVarItem& it = rec.Item[k];
            lines.Split(it.Text, true);
            if (lines.empty() || !it.When) continue;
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
            w.Head(QStringLiteral("holiday-movable-%1-%2").arg(m).arg(QString::fromLatin1(byDay)).toLatin1(), false, {},
                   first, first, QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYDAY=%2").arg(m).arg(QString::fromLatin1(byDay)).toLatin1());
            w.Line("SUMMARY", lines.Escaped(0));
            w.Begin("DESCRIPTION");
            lines.Write(w);
            w.End();
            w.Tail(Writer::Category::Holiday);
        }
    }
}

}  // namespace

QByteArray IcsLine(const QByteArray& name, const QString& value, bool escape)
{
    QByteArray out;
    {
        LineWriter w([&](const QByteArray& b) { out += b; }, 256);
        w.Line(name, value, escape);
    }
    return out;
}

QByteArray IcsDate(int64_t n)
{
    const YearMonthDay v = CivilOf(n);
    return QStringLiteral("%1%2%3")
        .arg(v.year, 4, 10, QLatin1Char('0'))
        .arg(v.month, 2, 10, QLatin1Char('0'))
        .arg(v.day, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

void WriteIcs(const IcsOptions& o, const ChurchSource& church, const std::function<void(const QByteArray&)>& sink)
{
    Writer w(o, sink);
    w.Line("BEGIN", "VCALENDAR");
    w.Line("VERSION", "2.0");
    w.Line("PRODID", "-//Dirirezud//Perpetual calendar//RU");
    w.Line("CALSCALE", "GREGORIAN");
    w.Line("X-WR-CALNAME", u"Православный календарь и праздники");

    if (o.feasts || o.fasts || o.saints) {
        std::vector<OpenPeriod> open, still;
        PeriodNames names;
        Lines feasts, saints, fasts;
        std::vector<qsizetype> order;  // the feasts' lines, the great ones first
        std::vector<bool> great;
        std::string fasting;  // "\n" and the day's fasting line, escaped; empty where it has none
        const int64_t first = DayNumber(o.from, 1, 1), last = DayNumber(o.to, 12, 31);
        for (int64_t n = first; n <= last; ++n) {
            const ChurchDay day = church(n);
            feasts.Split(day.feasts, o.feasts);
            saints.Split(day.saints, o.feasts || o.saints);
            // What the day's feast and saints events write alike, put together once: the dates,
            // the day in both styles, and the fasting line that ends each description.
            YearMonthDay date, next;
            char both[BothStyles::kMax];
            qsizetype bothSize = 0;
            if ((o.feasts && !feasts.empty()) || (o.saints && !saints.empty())) {
                date = CivilOf(n);
                next = CivilOf(n + 1);
                bothSize = w.Both().Into(both, date, JulianCivilOf(n), o.style) - both;
                fasting.assign("\\n");
                fasting.resize(2 + Utf8Out::Room(day.fasting.size()));
                fasting.resize(day.fasting.isEmpty() ? 0 : size_t(Utf8Out::Encode<Utf8Out::kIcs>(fasting.data() + 2, day.fasting) - fasting.data()));
            }
            auto description = [&](auto&& lines) {
                w.Begin("DESCRIPTION");
                w.Bytes(QByteArrayView(both, bothSize));
                w.Bytes("\\n");
                lines();
                w.Bytes(fasting);
                w.End();
            };
            if (o.feasts && !feasts.empty()) {
                order.clear();
                great.clear();
                for (qsizetype i = 0; i < feasts.size(); ++i) great.push_back(Great(feasts[i]));
                for (qsizetype i = 0; i < feasts.size(); ++i)
                    if (great[size_t(i)]) order.push_back(i);
                for (qsizetype i = 0; i < feasts.size(); ++i)
                    if (!great[size_t(i)]) order.push_back(i);
                w.Head("feast-", true, {}, date, next);
                w.Line("SUMMARY", feasts.Escaped(order.front()));
                description([&] {
                    for (qsizetype i : order) {
                        if (i != order.front()) w.Bytes("\\n");
                        w.Bytes(feasts.Escaped(i));
                    }
                    if (!saints.empty()) w.Bytes("\\n");
                    saints.Write(w);
                });
                w.Tail(Writer::Category::ChurchFeast);
            }
            if (o.saints && !saints.empty()) {
                w.Head("saints-", true, {}, date, next);
                w.Line("SUMMARY", saints.Escaped(0));
                description([&] { saints.Write(w); });
                w.Tail(Writer::Category::Saints);
            }
            if (o.fasts) {
                fasts.Split(day.fasts, false);
                still.clear();
                for (const OpenPeriod& p : open) {
                    if (fasts.Contains(p.line)) still.push_back({p.line, p.first, n});
                    else ClosePeriod(w, names, p, o.style);
                }
                for (qsizetype i = 0; i < fasts.size(); ++i) {
                    const QStringView l = fasts[i];
                    bool known = false;
                    for (const OpenPeriod& p : still) known = known || p.line == l;
                    if (known) continue;
                    const QString line = l.toString();
                    int64_t begun = n;
                    // Open on the range's first day: written from its true first day, so that
                    // the files of two ranges hold the same event.
                    if (n == first)
                        while (begun > kFirstDay && n - begun < kLongestPeriod && Holds(church, begun - 1, line)) --begun;
                    still.push_back({line, begun, n});
                }
                open.swap(still);
            }
        }
        for (OpenPeriod& p : open) {
            const int64_t end = p.last;
            while (p.last < kLastDay && p.last - end < kLongestPeriod && Holds(church, p.last + 1, p.line)) ++p.last;
            ClosePeriod(w, names, p, o.style);
        }
    }

    if (o.fasting) {
        const int64_t first = DayNumber(o.from, 1, 1), last = DayNumber(o.to, 12, 31);
        for (int64_t n = first; n <= last; ++n) {
            const ChurchDay day = church(n);
            if (!day.fastDay) continue;
            w.Head("fasting-", true, {}, n, n);
            w.Line("SUMMARY", day.fasting);
            w.Begin("DESCRIPTION");
            w.BothStyles(n, o.style);
            if (!day.week.isEmpty()) {
                w.Bytes("\\n");
                w.Text(day.week);
            }
            w.End();
            w.Tail(Writer::Category::FastDay);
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
                        w.Head(kind, true, {}, n, n);
                        w.Line("SUMMARY", QStringView(summary));
                        w.Begin("DESCRIPTION");
                        w.BothStyles(n, o.style);
                        w.End();
                        w.Tail(Writer::Category::Moon);
                    }
                }
            }
        }
    }
    w.Line("END", "VCALENDAR");
}

ChurchDay DayViewChurch::operator()(int64_t n) const
{
    const YearMonthDay v = CivilOf(n);
    // As a click on the day's cell in the new style reads it.
    const ChurchDayParts p = ChurchPartsOfDay(ClickedDate(v.year, v.month, v.day, Style::Gregorian), v.year, Style::Gregorian);
    const ChurchWeekLines l = ChurchWeekLinesOf(n);
    return {p.feasts, p.saints, p.fasts, l.fasting.text, l.fasting.fastDay, week ? WeekLine(l.week) : QString()};
}
