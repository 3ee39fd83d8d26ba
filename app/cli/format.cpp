#include "cli/format.h"

#include "cli/readings.h"
#include "cli/scan.h"
#include "core/time_zone.h"

#include <QStringList>
#include <charconv>
#include <cstdlib>

namespace {

bool IsPolar(DateValue v) { return YearOf(v) == 700; }

// Bytes.

// A text in UTF-8 as QString::toUtf8 writes it (a lone surrogate becomes '?'); as the inside
// of a JSON string when json. Texts from the files reach a terminal: every control character
// but the line feed is written as a visible escape (\x1b, \u009b; in JSON \u001b, \u009b),
// so that a stored text can neither retitle nor clear it. raw: a line of the program's own
// that carries escape sequences.
template <bool json, bool raw = false> void Utf8(std::string& out, QStringView s)
{
    // Written into a buffer kept from text to text, then appended: a UTF-16 unit takes at most
    // six bytes (an escape), and making room in out would first fill all six with zeros.
    static std::string buffer;
    if (buffer.size() < size_t(s.size()) * 6) buffer.resize(size_t(s.size()) * 6);
    char* const start = buffer.data();
    char* o = start;
    const char16_t* p = s.utf16();
    const char16_t* const end = p + s.size();
    while (p < end) {
        const char16_t c = *p++;
        // Controls: C0 (for a terminal, all but the line feed), DEL and C1.
        if (!raw && ((c < 0x20 && (json || c != u'\n')) || (c >= 0x7f && c < 0xa0))) {
            static const char hex[] = "0123456789abcdef";
            *o++ = '\\';
            if (c == u'\r' || c == u'\t' || c == u'\n') {
                *o++ = c == u'\r' ? 'r' : c == u'\t' ? 't' : 'n';
                continue;
            }
            if (json || c >= 0x80) {
                *o++ = 'u';
                *o++ = '0';
                *o++ = '0';
            } else {
                *o++ = 'x';
            }
            *o++ = hex[c >> 4];
            *o++ = hex[c & 15];
            continue;
        }
        if (c < 0x80) {
            if (!json || (c != u'"' && c != u'\\')) {
                *o++ = char(c);
                continue;
            }
            *o++ = '\\';
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xc0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3f));
        } else if (!QChar::isSurrogate(c)) {
            *o++ = char(0xe0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3f));
            *o++ = char(0x80 | (c & 0x3f));
        } else if (QChar::isHighSurrogate(c) && p < end && QChar::isLowSurrogate(*p)) {
            const char32_t u = QChar::surrogateToUcs4(c, *p++);
            *o++ = char(0xf0 | (u >> 18));
            *o++ = char(0x80 | ((u >> 12) & 0x3f));
            *o++ = char(0x80 | ((u >> 6) & 0x3f));
            *o++ = char(0x80 | (u & 0x3f));
        } else {
            *o++ = '?';
        }
    }
    out.append(start, size_t(o - start));
}

// A number as QByteArray::number writes it, zeros before it up to width.
void Number(std::string& out, long long v, int width = 0)
{
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, v);
    const int n = int(r.ptr - digits);
    if (n < width) out.append(size_t(width - n), '0');
    out.append(digits, size_t(n));
}

// "2002-01-15": four digits of the astronomical year (1 BC is 0000).
void PutIsoDate(std::string& out, const DateFields& d)
{
    if (d.y < 0) out += '-';
    Number(out, std::abs(d.y), 4);
    out += '-';
    Number(out, d.m, 2);
    out += '-';
    Number(out, d.d, 2);
}

void PutSunTime(std::string& out, DateValue v)
{
    if (IsPolar(v)) {
        out += MonthOf(v) == 2 ? "polar night" : "polar day";
        return;
    }
    Number(out, HourOf(v));
    out += ':';
    Number(out, MinuteOf(v), 2);
    out += ':';
    Number(out, SecondOf(v), 2);
}

// JSON.

void Str(std::string& out, QStringView s)
{
    out += '"';
    Utf8<true>(out, s);
    out += '"';
}

// Writes the separators: Key("a") before the first member, then ",\"b\":" and so on.
class Obj {
public:
    explicit Obj(std::string& out) : out_(out) { out_ += '{'; }
    ~Obj() { out_ += '}'; }
    std::string& Key(const char* k)
    {
        out_.append(first_ ? "\"" : ",\"", first_ ? 1 : 2);
        first_ = false;
        out_ += k;
        out_.append("\":", 2);
        return out_;
    }
    void Put(const char* k, const QString& v) { Str(Key(k), v); }
    // Members written before, as "a":1,"b":2.
    void Members(const std::string& json)
    {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += json;
    }
    // A word of the program's own, which needs no escapes.
    void Word(const char* k, const char* v)
    {
        std::string& o = Key(k);
        o += '"';
        o += v;
        o += '"';
    }
    void Put(const char* k, int v) { Number(Key(k), v); }
    void Put(const char* k, bool v) { Key(k) += v ? "true" : "false"; }
    void Null(const char* k) { Key(k) += "null"; }
    void Date(const char* k, const DateFields& d)
    {
        std::string& o = Key(k);
        o += '"';
        PutIsoDate(o, d);
        o += '"';
    }
    void Date(const char* k, const std::optional<DateFields>& d)
    {
        if (d) Date(k, *d);
        else Null(k);
    }
    void Time(const char* k, const std::optional<ClockTime>& t)
    {
        if (!t) {
            Null(k);
            return;
        }
        std::string& o = Key(k);
        o += '"';
        Number(o, t->hour, 2);
        o += ':';
        Number(o, t->minute, 2);
        o += '"';
    }
    // The non-empty lines of a text, as TextLines parts them.
    void Lines(const char* k, QStringView text)
    {
        std::string& o = Key(k);
        o += '[';
        bool first = true;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
            if (i > from) {
                if (!first) o += ',';
                first = false;
                Str(o, text.mid(from, i - from));
            }
            from = i + 1;
        }
        o += ']';
    }
    template <typename Seq> void Strings(const char* k, const Seq& seq)
    {
        std::string& o = Key(k);
        o += '[';
        bool first = true;
        for (const QString& s : seq) {
            if (!first) o += ',';
            first = false;
            Str(o, s);
        }
        o += ']';
    }

private:
    std::string& out_;
    bool first_ = true;
};

const char* Style(bool julian) { return julian ? "julian" : "gregorian"; }

// Members beside the window's texts, read from them.
void SunMembers(Obj& o, const SunReading& s, const char* rise, const char* set)
{
    o.Time(rise, s.rise);
    o.Time(set, s.set);
    if (s.polar.isEmpty()) o.Null("polar");
    else o.Put("polar", s.polar);
}

void PaschaMember(Obj& o, const QString& orthodox, const QString& catholic, int year)
{
    Obj p(o.Key("pascha"));
    p.Date("orthodox", PaschaOfCaption(orthodox, year));
    p.Date("catholic", PaschaOfCaption(catholic, year));
}

void EasternMember(Obj& o, const std::array<QString, 2>& texts, int year)
{
    const std::optional<EasternYear> e = EasternYearOf(texts, year);
    if (!e) {
        o.Null("eastern_year");
        return;
    }
    Obj x(o.Key("eastern_year"));
    x.Put("animal", e->animal);
    x.Put("element", e->element);
    x.Put("colour", e->colour);
    x.Put("chinese_name", e->chineseName);
    x.Date("starts", e->starts);
}

void MonthMembers(Obj& o, std::string& out, const MonthView& v)
{
    o.Word("style", Style(v.julian));
    o.Put("year", v.year);
    o.Put("month", v.month);
    o.Put("first_weekday", v.firstWeekday);
    o.Put("month_len", v.monthLen);
    o.Strings("cells", v.cells);
    o.Key("red") += '[';
    for (int i = 0; i < 37; ++i) {
        if (i) out += ',';
        out += v.red[i] ? "true" : "false";
    }
    out += ']';
    o.Strings("tooltips", v.tooltips);
    o.Key("fast") += '[';
    for (int i = 0; i < 37; ++i) {
        if (i) out += ',';
        out += v.fast[i] ? "true" : "false";
    }
    out += ']';
    o.Strings("new_moon", v.newMoon);
    o.Strings("full_moon", v.fullMoon);
    o.Put("pascha_orthodox", v.paschaOrthodox);
    o.Put("pascha_catholic", v.paschaCatholic);
    PaschaMember(o, v.paschaOrthodox, v.paschaCatholic, v.year);
    std::string& d = o.Key("days");
    d += '[';
    bool first = true;
    for (int i = 0; i < 37; ++i) {
        if (v.cells[i].isEmpty()) continue;
        if (!first) out += ',';
        first = false;
        Obj x(out);
        const QString& cell = v.cells[i];
        x.Date("date", DateFields{v.year, v.month, scan::OnlyDigits(cell) ? scan::ToInt(cell) : cell.toInt()});
        x.Put("weekday", i % 7 + 1);  // the grid's rows run Monday to Sunday
        x.Put("red", v.red[i]);
        x.Put("fast_day", v.fast[i]);
        SunMembers(x, SunOfTooltip(v.tooltips[i]), "rise_time", "set_time");
    }
    out += ']';
}

// Text.

void PutLine(std::string& out, QStringView s)
{
    Utf8<false>(out, s);
    out += '\n';
}

void PutRawLine(std::string& out, QStringView s)
{
    Utf8<false, true>(out, s);
    out += '\n';
}

// Drops the blanks that end what was written from pos on, as QString::trimmed does.
void TrimEnd(std::string& out, size_t pos)
{
    while (out.size() > pos) {
        size_t start = out.size() - 1;
        char32_t c = uint8_t(out[start]);
        if (c >= 0x80) {
            while (start > pos && (uint8_t(out[start]) & 0xc0) == 0x80) --start;
            c = uint8_t(out[start]) & (0x7f >> (out.size() - start));
            for (size_t i = start + 1; i < out.size(); ++i) c = (c << 6) | (uint8_t(out[i]) & 0x3f);
        }
        if (!QChar::isSpace(c)) return;
        out.resize(start);
    }
}

QString StyleWords(bool julian) { return julian ? QStringLiteral(u"старый стиль") : QStringLiteral(u"новый стиль"); }

// A heading and its lines indented below it; nothing for an empty text.
void Section(std::string& out, const QString& title, const QStringList& lines)
{
    if (lines.isEmpty()) return;
    PutLine(out, title + u':');
    for (const QString& l : lines) PutLine(out, QStringLiteral("  ") + l.trimmed());
}

// The days of a month's two new or full moons that it has, or a dash.
void PutJoined(std::string& out, const std::array<QString, 2>& days)
{
    bool first = true;
    for (const QString& d : days) {
        if (d.isEmpty()) continue;
        if (!first) out += ", ";
        first = false;
        Utf8<false>(out, d);
    }
    if (first) Utf8<false>(out, u"—");
}

// "01.01.2002", as people write a day.
QString DottedDate(const DateFields& d)
{
    return QStringLiteral("%1.%2.%3")
        .arg(d.d, 2, 10, QLatin1Char('0'))
        .arg(d.m, 2, 10, QLatin1Char('0'))
        .arg(d.y, 4, 10, QLatin1Char('0'));
}

QString Clock(const ClockTime& t) { return QStringLiteral("%1:%2").arg(t.hour).arg(t.minute, 2, 10, QLatin1Char('0')); }

QString SunWords(DateValue v)
{
    // As the window reads a time: whole minutes, the seconds dropped.
    if (!IsPolar(v)) return Clock({HourOf(v), MinuteOf(v)});
    return MonthOf(v) == 2 ? QStringLiteral(u"полярная ночь") : QStringLiteral(u"полярный день");
}

QString Degrees(int deg, int min) { return QStringLiteral(u"%1°%2′").arg(deg).arg(min, 2, 10, QLatin1Char('0')); }

QString YearWords(int y)
{
    return y >= 1 ? QStringLiteral(u"%1 г.").arg(y) : QStringLiteral(u"%1 г. до н. э.").arg(1 - y);
}

// "Пасха: православная 5 мая, католическая 31 марта", from the two captions of the box.
QString PaschaWords(const QString& orthodox, const QString& catholic)
{
    auto date = [](const QString& caption) { return caption.section(u'-', 1).trimmed(); };
    return QStringLiteral(u"Пасха: православная %1, католическая %2").arg(date(orthodox), date(catholic));
}

// The Eastern texts pad with blanks ("Год начинается  16 февраля."); the church texts space
// the letters of an eve on purpose, two blanks between its words, and keep them.
QStringList EasternLines(const std::array<QString, 2>& texts)
{
    QStringList lines = TextLines(texts[0] + u'\r' + texts[1]);
    for (QString& l : lines) l = l.simplified();
    return lines;
}

constexpr const char* kReverse = "\x1b[7m";
constexpr const char* kReverseOff = "\x1b[27m";

// A day number right-aligned in width, today's digits in reverse video.
QString Cell(const QString& number, int width, bool highlight)
{
    const QString padded = number.rightJustified(width);
    if (!highlight || number.isEmpty()) return padded;
    return padded.left(width - number.size()) + QString::fromLatin1(kReverse) + number + QString::fromLatin1(kReverseOff);
}

// The cell of today in a month, or -1.
int TodayCell(const MonthView& v, const TextLook& look)
{
    if (!look.color || !look.today || look.today->y != v.year || look.today->m != v.month) return -1;
    for (int i = 0; i < 37; ++i)
        if (v.cells[i] == QString::number(look.today->d)) return i;
    return -1;
}

const char16_t* const kWeekdayHeads[] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};

}  // namespace

void AppendJson(std::string& out, const MonthView& v)
{
    {
        Obj o(out);
        MonthMembers(o, out, v);
    }
    out += '\n';
}

void AppendJson(std::string& out, const DayView& v)
{
    {
        Obj o(out);
        o.Word("style", Style(v.julian));
        o.Date("date", v.shown);
        o.Date("gregorian", v.gregorian);
        o.Date("julian", v.julianDate);
        o.Put("weekday", v.weekdayNumber);
        o.Put("sel_cell", v.selCell);
        {
            Obj p(o.Key("panel"));
            p.Put("day", v.day);
            p.Put("month", v.month);
            p.Put("weekday", v.weekday);
            p.Put("year", v.year);
            p.Put("red", v.red);
        }
        {
            Obj m(o.Key("moon"));
            m.Put("age", v.moonAge);
            m.Put("caption", v.moonCaption);
            if (const std::optional<int> q = MoonQuarter(v.moonCaption)) m.Put("quarter", *q);
            else m.Null("quarter");
        }
        {
            Obj s(o.Key("sun"));
            s.Put("rise", v.sunRise);
            s.Put("set", v.sunSet);
            s.Put("length", v.dayLength);
            const SunReading r = SunOfLines(v.sunRise, v.sunSet, v.dayLength);
            s.Time("rise_time", r.rise);
            s.Time("set_time", r.set);
            s.Time("day_length", r.length);
            if (r.polar.isEmpty()) s.Null("polar");
            else s.Put("polar", r.polar);
        }
        {
            Obj c(o.Key("church"));
            c.Put("feasts_saints", v.feastsSaints);
            c.Put("fasts", v.fasts);
            c.Lines("feast_lines", QStringView(v.feastsSaints).left(v.feastsLength));
            c.Lines("saint_lines", QStringView(v.feastsSaints).mid(v.feastsLength));
            c.Lines("fast_lines", v.fasts);
            c.Put("week", v.week);
            if (v.tone) c.Put("tone", v.tone);
            else c.Null("tone");
            Obj fasting(c.Key("fasting"));
            fasting.Put("fast_day", v.fastDay);
            fasting.Word("food", FoodKey(v.food));
            fasting.Put("text", v.fasting);
        }
        o.Put("holiday", v.holiday);
        {
            Obj h(o.Key("holidays"));
            h.Put("fixed", v.fixedHoliday);
            h.Put("movable", v.movableHoliday);
            h.Put("red", v.redMark);
        }
        // The days of a year share its Eastern texts, its Pascha and its Eastern year: read and
        // written once.
        static struct {
            QString year, orthodox, catholic;
            std::array<QString, 2> eastern;
            std::string json;
        } last;
        const MonthView& grid = *v.grid;
        if (last.json.empty() || last.year != v.year || last.orthodox != grid.paschaOrthodox ||
            last.catholic != grid.paschaCatholic || last.eastern != v.eastern) {
            last = {v.year, grid.paschaOrthodox, grid.paschaCatholic, v.eastern, {}};
            const int year = v.year.toInt();
            {
                Obj members(last.json);
                members.Strings("eastern", v.eastern);
                PaschaMember(members, grid.paschaOrthodox, grid.paschaCatholic, year);
                EasternMember(members, v.eastern, year);
            }
            last.json = last.json.substr(1, last.json.size() - 2);  // without the braces
        }
        o.Members(last.json);
        // The days of a range share their month: its object is written once.
        static std::shared_ptr<const MonthView> lastGrid;
        static std::string lastGridJson;
        if (lastGrid != v.grid) {
            if (!lastGrid || !(*lastGrid == grid)) {
                lastGridJson.clear();
                Obj g(lastGridJson);
                MonthMembers(g, lastGridJson, grid);
            }
            lastGrid = v.grid;
        }
        o.Key("grid") += lastGridJson;
    }
    out += '\n';
}

void AppendJson(std::string& out, const YearView& v)
{
    {
        Obj o(out);
        o.Word("style", Style(v.julian));
        o.Put("year", v.year);
        o.Strings("eastern", v.eastern);
        o.Put("pascha_orthodox", v.paschaOrthodox);
        o.Put("pascha_catholic", v.paschaCatholic);
        PaschaMember(o, v.paschaOrthodox, v.paschaCatholic, v.year);
        EasternMember(o, v.eastern, v.year);
    }
    out += '\n';
}

namespace {

// Whether the times come from the place's zone of the database.
bool ByZone(const Place& p)
{
    LocRecord rec;
    rec.Tz = p.tz;
    return ZoneOf(rec).has_value();
}

}  // namespace

void AppendJson(std::string& out, const SunView& v)
{
    {
        Obj o(out);
        o.Put("year", v.year);
        {
            Obj p(o.Key("place"));
            p.Put("lat_deg", v.place.latDeg);
            p.Put("lat_min", v.place.latMin);
            p.Put("lon_deg", v.place.lonDeg);
            p.Put("lon_min", v.place.lonMin);
            p.Put("west", v.place.west);
            p.Put("zone", v.place.zone);
            p.Put("summer_time", v.place.summerTime);
            if (v.place.tz.isEmpty()) p.Null("tz");
            else p.Put("tz", QString::fromLatin1(v.place.tz));
        }
        o.Word("rule", ByZone(v.place) ? "tz" : "zone");
        std::string& e = o.Key("entries");
        e += '[';
        const int64_t jan1 = DayNumber(v.year, 1, 1);
        for (int i = 0; i < int(v.entries.size()); ++i) {
            if (i) out += ',';
            Obj x(out);
            x.Put("index", i);
            const DateValue day = double(jan1 + i - 10);
            x.Date("date", DateFields{YearOf(day), MonthOf(day), DayOf(day)});
            for (const auto& [key, time] : {std::pair{"rise", v.entries[i].rise}, std::pair{"set", v.entries[i].set}}) {
                std::string& t = x.Key(key);
                t += '"';
                PutSunTime(t, time);
                t += '"';
            }
        }
        out += ']';
    }
    out += '\n';
}

void AppendJson(std::string& out, const SearchView& v)
{
    {
        Obj o(out);
        o.Put("text", v.text);
        o.Word("tab", v.holidays ? "holidays" : "orthodox");
        o.Word("style", Style(v.julian));
        o.Put("year", v.year);
        std::string& h = o.Key("hits");
        h += '[';
        bool first = true;
        for (const SearchView::Hit& hit : v.hits) {
            if (!first) out += ',';
            first = false;
            Obj x(out);
            x.Put("offset", hit.offset);
            x.Date("shown", hit.shown);
            x.Put("weekday", hit.weekday);
            x.Put("line", hit.line);
        }
        out += ']';
    }
    out += '\n';
}

void AppendText(std::string& out, const MonthView& v, const TextLook& look)
{
    Utf8<false>(out, v.monthName);
    out += ' ';
    Utf8<false>(out, YearWords(v.year));
    out += ", ";
    PutLine(out, StyleWords(v.julian));
    const int today = TodayCell(v, look);
    for (int row = 0; row < 7; ++row) {
        const size_t line = out.size();
        Utf8<false>(out, kWeekdayHeads[row]);
        for (int i = row; i < 37; i += 7) {
            const QString& number = v.cells[i];
            // A fast day's sign stands in the last blank before its number.
            const size_t blanks = number.size() < 4 ? size_t(4 - number.size()) : 0;
            auto lead = [&] {
                if (blanks == 0) return;
                out.append(blanks - 1, ' ');
                out += v.fast[i] ? '+' : ' ';
            };
            if (i == today && !number.isEmpty()) {
                // The blanks before the number, as Cell has them.
                if (number.size() <= 4) lead();
                else Utf8<false>(out, number);
                out += kReverse;
                Utf8<false>(out, number);
                out += kReverseOff;
            } else {
                lead();
                Utf8<false>(out, number);
            }
            out += v.red[i] ? '*' : ' ';
        }
        // The head of the line is never blank: only its end is trimmed.
        TrimEnd(out, line);
        out += '\n';
    }
    PutLine(out, u"(* — красный день; + — постный день)");
    Utf8<false>(out, u"Новолуние: ");
    PutJoined(out, v.newMoon);
    Utf8<false>(out, u"; полнолуние: ");
    PutJoined(out, v.fullMoon);
    out += '\n';
    PutLine(out, PaschaWords(v.paschaOrthodox, v.paschaCatholic));
}

void AppendText(std::string& out, const DayView& v)
{
    // The day in the style shown, then the same day in the other one.
    const DateFields& other = v.julian ? v.gregorian : v.julianDate;
    QString otherWords = QString::number(other.d) + u' ' + GenitiveMonth(other.m);
    if (other.y != v.shown.y) otherWords += u' ' + YearWords(other.y);
    QString head = QStringLiteral(u"%1 %2 %3, %4 (%5 %6)")
                       .arg(v.day, GenitiveMonth(v.shown.m), YearWords(v.shown.y), v.weekday.toLower(),
                            v.julian ? QStringLiteral(u"по новому стилю") : QStringLiteral(u"по старому стилю"),
                            otherWords);
    if (v.red) head += QStringLiteral(u" — красный день");
    PutLine(out, head);

    static const char16_t* const quarters[] = {u"первая четверть", u"вторая четверть", u"третья четверть",
                                               u"четвертая четверть"};
    const std::optional<int> q = MoonQuarter(v.moonCaption);
    const QString phase = q && *q > 0 ? QString::fromUtf16(quarters[*q - 1]) : v.moonCaption.toLower();
    PutLine(out, QStringLiteral(u"Луна: %1, %2-й день").arg(phase).arg(v.moonAge));

    const SunReading sun = SunOfLines(v.sunRise, v.sunSet, v.dayLength);
    if (sun.polar == QLatin1String("day")) PutLine(out, QStringLiteral(u"Солнце: полярный день"));
    else if (sun.polar == QLatin1String("night")) PutLine(out, QStringLiteral(u"Солнце: полярная ночь"));
    else if (sun.rise && sun.set && sun.length)
        PutLine(out, QStringLiteral(u"Солнце: восход %1, заход %2, долгота дня %3")
                         .arg(Clock(*sun.rise), Clock(*sun.set), Clock(*sun.length)));

    Section(out, QStringLiteral(u"Седмица"), TextLines(v.week));
    Section(out, QStringLiteral(u"Праздники"), TextLines(v.feastsSaints.left(v.feastsLength)));
    Section(out, QStringLiteral(u"Память святых"), TextLines(v.feastsSaints.mid(v.feastsLength)));
    Section(out, QStringLiteral(u"Пост, период"), TextLines(v.fasts));
    Section(out, QStringLiteral(u"Пища"), TextLines(v.fasting));
    Section(out, QStringLiteral(u"Праздник дня"), TextLines(v.movableHoliday) + TextLines(v.fixedHoliday));
    Section(out, QStringLiteral(u"Восточный календарь"), EasternLines(v.eastern));
}

void AppendText(std::string& out, const YearView& v)
{
    PutLine(out, QStringLiteral(u"%1, %2").arg(YearWords(v.year), StyleWords(v.julian)));
    Section(out, QStringLiteral(u"Восточный календарь"), EasternLines(v.eastern));
    PutLine(out, PaschaWords(v.paschaOrthodox, v.paschaCatholic));
}

void AppendGrid(std::string& out, const YearView& y, const std::array<MonthView, 12>& months, const TextLook& look)
{
    constexpr int kWidth = 7 * 3;  // a day is two digits and a mark
    auto centred = [](const QString& s, int width) {
        const int left = std::max(0, int(width - s.size()) / 2);
        return QString(left, u' ') + s + QString(std::max(0, int(width - s.size()) - left), u' ');
    };
    auto put = [&](QString line) {
        while (line.endsWith(u' ')) line.chop(1);
        PutRawLine(out, line);  // today's reverse video; the names are the program's own
    };
    put(centred(QStringLiteral(u"%1, %2").arg(YearWords(y.year), StyleWords(y.julian)), 3 * kWidth + 4));
    QStringList heads;
    for (const char16_t* h : kWeekdayHeads) heads << QString::fromUtf16(h);
    const QString weekHead = heads.join(u' ') + u' ';
    for (int first = 0; first < 12; first += 3) {
        put({});
        QStringList names;
        for (int m = first; m < first + 3; ++m) names << centred(months[m].monthName, kWidth);
        put(names.join(QStringLiteral("  ")));
        put(QStringList{weekHead, weekHead, weekHead}.join(QStringLiteral("  ")));
        int rows = 0;
        for (int m = first; m < first + 3; ++m)
            for (int i = 0; i < 37; ++i)
                if (!months[m].cells[i].isEmpty()) rows = std::max(rows, i / 7 + 1);
        for (int row = 0; row < rows; ++row) {
            QStringList blocks;
            for (int m = first; m < first + 3; ++m) {
                const MonthView& v = months[m];
                const int today = TodayCell(v, look);
                QString block;
                for (int i = row * 7; i < row * 7 + 7; ++i)
                    block += i < 37 ? Cell(v.cells[i], 2, i == today) + (v.red[i] ? u'*' : u' ') : QStringLiteral("   ");
                blocks << block;
            }
            put(blocks.join(QStringLiteral("  ")));
        }
    }
    put({});
    put(QStringLiteral(u"(* — красный день)"));
}

void AppendText(std::string& out, const SunView& v)
{
    const Place& p = v.place;
    const QString lat = p.latDeg < 0 ? Degrees(-p.latDeg, p.latMin) + QStringLiteral(u" ю. ш.")
                                     : Degrees(p.latDeg, p.latMin) + QStringLiteral(u" с. ш.");
    const QString lon = Degrees(p.lonDeg, p.lonMin) + (p.west ? QStringLiteral(u" з. д.") : QStringLiteral(u" в. д."));
    if (ByZone(p)) {
        PutLine(out, QStringLiteral(u"Восход и заход солнца, %1 г.: %2, %3, по часам пояса %4 (база часовых поясов)")
                      .arg(v.year)
                      .arg(lat, lon, QString::fromLatin1(p.tz)));
    } else {
        PutLine(out, QStringLiteral(u"Восход и заход солнца, %1 г.: %2, %3, пояс %4, летнее время %5")
                      .arg(v.year)
                      .arg(lat, lon)
                      .arg(p.zone)
                      .arg(p.summerTime ? QStringLiteral(u"да") : QStringLiteral(u"нет")));
        // A zone the database does not know gives way to the zone number and the summer rule.
        if (!p.tz.isEmpty())
            PutLine(out, QStringLiteral(u"(пояса %1 нет в базе часовых поясов: время по номеру пояса)")
                          .arg(QString::fromLatin1(p.tz)));
    }
    PutLine(out, QStringLiteral(u"%1  %2  %3").arg(QStringLiteral(u"Дата"), -10).arg(QStringLiteral(u"Восход"), 8)
                     .arg(QStringLiteral(u"Заход"), 8).trimmed());
    const int64_t jan1 = DayNumber(v.year, 1, 1);
    for (int i = 0; i < int(v.entries.size()); ++i) {
        const DateValue day = double(jan1 + i - 10);
        // The table reaches into the years on either side; those days only when asked for.
        if (!v.all && YearOf(day) != v.year) continue;
        PutLine(out, QStringLiteral("%1  %2  %3")
                      .arg(DottedDate({YearOf(day), MonthOf(day), DayOf(day)}))
                      .arg(SunWords(v.entries[i].rise), 8)
                      .arg(SunWords(v.entries[i].set), 8));
    }
}

void AppendText(std::string& out, const SearchView& v)
{
    // One pass: a "%1" in the text typed is not a place for what follows.
    PutLine(out, QStringLiteral(u"Поиск «%1» %2, %3 год, %4")
                  .arg(v.text,
                       v.holidays ? QStringLiteral(u"в праздниках дня") : QStringLiteral(u"в православном календаре"),
                       QString::number(v.year), StyleWords(v.julian)));
    if (v.hits.empty()) PutLine(out, QStringLiteral(u"ничего не найдено"));
    // "6 декабря 2002 г., пятница: Свт. Николая, архиеп. Мир Ликийских, чудотворца"
    for (const SearchView::Hit& h : v.hits)
        PutLine(out, QString::number(h.shown.d) + u' ' + GenitiveMonth(h.shown.m) + u' ' + YearWords(h.shown.y) +
                         QStringLiteral(", ") + h.weekdayName.toLower() + QStringLiteral(": ") + h.line);
}
