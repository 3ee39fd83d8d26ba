#include "cli/json_writer.h"

#include "cli/readings.h"
#include "cli/scan.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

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
void PutIsoDate(std::string& out, const YearMonthDay& d)
{
    if (d.year < 0) out += '-';
    Number(out, std::abs(d.year), 4);
    out += '-';
    Number(out, d.month, 2);
    out += '-';
    Number(out, d.day, 2);
}

// seconds: the entry's rise or set.
void PutSunTime(std::string& out, const SunPair& e, int32_t seconds)
{
    if (e.polar()) {
        out += e.day == SunDay::PolarNight ? "polar night" : "polar day";
        return;
    }
    const DateValue v = DayFraction(seconds);
    Number(out, HourOf(v));
    out += ':';
    Number(out, MinuteOf(v), 2);
    out += ':';
    Number(out, SecondOf(v), 2);
}

// A member's name: a literal of the program's own, its length known where it is written.
struct Name {
    template <size_t N> constexpr Name(const char (&literal)[N]) : text(literal), size(N - 1)
    {
        static_assert(N <= 32, "a member's name fits Key's buffer");
    }
    const char* text;
    size_t size;
};

// Writes the separators: Key("a") before the first member, then ",\"b\":" and so on.
class Obj {
public:
    Obj(std::string& out, Utf8Out& utf8) : out_(out), utf8_(utf8) { out_ += '{'; }
    ~Obj() { out_ += '}'; }
    Obj(const Obj&) = delete;  // each writes its closing brace once
    std::string& Key(Name k)
    {
        // One append a member: a long range writes some thirty a day.
        char b[36];
        b[0] = ',';
        b[1] = '"';
        std::memcpy(b + 2, k.text, k.size);
        b[k.size + 2] = '"';
        b[k.size + 3] = ':';
        const size_t skip = first_ ? 1 : 0;
        first_ = false;
        out_.append(b + skip, k.size + 4 - skip);
        return out_;
    }
    // An object as the value of k.
    Obj Child(Name k) { return Obj(Key(k), utf8_); }
    // A string written at the end of the output.
    void Str(std::string& o, QStringView s)
    {
        o += '"';
        utf8_.Append<Utf8Out::kJson>(o, s);
        o += '"';
    }
    void Put(Name k, const QString& v) { Str(Key(k), v); }
    // Members written before, as "a":1,"b":2.
    void Members(const std::string& json)
    {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += json;
    }
    // A word of the program's own, which needs no escapes.
    void Word(Name k, const char* v)
    {
        std::string& o = Key(k);
        o += '"';
        o += v;
        o += '"';
    }
    void Put(Name k, int v) { Number(Key(k), v); }
    void Put(Name k, bool v) { Key(k) += v ? "true" : "false"; }
    void Null(Name k) { Key(k) += "null"; }
    void Date(Name k, const YearMonthDay& d)
    {
        std::string& o = Key(k);
        o += '"';
        PutIsoDate(o, d);
        o += '"';
    }
    void Date(Name k, const std::optional<YearMonthDay>& d)
    {
        if (d) Date(k, *d);
        else Null(k);
    }
    void Time(Name k, const std::optional<ClockTime>& t)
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
    void Lines(Name k, QStringView text)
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
    // Where a text's bytes lie in the output; exact when they are those it would have alone.
    struct Written {
        size_t begin = 0, end = 0;
        bool exact = false;
    };
    // A text as a string, encoded in two parts, before split and from it: each part's bytes are
    // then those it has alone, and LinesOf takes its lines from them instead of encoding them
    // again. Not where split parts a surrogate pair or lies outside the text.
    std::array<Written, 2> PutParts(Name k, QStringView text, qsizetype split)
    {
        std::string& o = Key(k);
        o += '"';
        std::array<Written, 2> parts;
        split = std::min(split, text.size());
        if (split < 0 || (split > 0 && split < text.size() && text[split - 1].isHighSurrogate()
                          && text[split].isLowSurrogate())) {
            utf8_.Append<Utf8Out::kJson>(o, text);
        } else {
            const size_t from = o.size();
            utf8_.Append<Utf8Out::kJson>(o, text.left(split));
            const size_t at = o.size();
            utf8_.Append<Utf8Out::kJson>(o, text.mid(split));
            parts = {Written{from, at, true}, Written{at, o.size(), true}};
        }
        o += '"';
        return parts;
    }
    // The non-empty lines of a part PutParts wrote, as Lines writes them: its bytes parted at
    // the escapes of the carriage return and the line feed. Any other escape starts with a
    // backslash too and is stepped over whole; no byte of UTF-8 text is one.
    void LinesOf(Name k, const Written& part, QStringView text)
    {
        if (!part.exact) {
            Lines(k, text);
            return;
        }
        std::string& o = Key(k);
        // The lines are copied from o into o: room first, so that nothing moves meanwhile.
        o.reserve(o.size() + 2 * (part.end - part.begin) + 8);
        o += '[';
        bool first = true;
        auto line = [&](size_t from, size_t to) {
            if (to == from) return;
            if (!first) o += ',';
            first = false;
            o += '"';
            o.append(o.data() + from, to - from);
            o += '"';
        };
        size_t from = part.begin;
        for (size_t i = part.begin; i < part.end;) {
            const void* bs = std::memchr(o.data() + i, '\\', part.end - i);
            if (!bs) break;
            i = size_t(static_cast<const char*>(bs) - o.data());
            if (o[i + 1] == 'r' || o[i + 1] == 'n') {
                line(from, i);
                from = i + 2;
            }
            i += 2;
        }
        line(from, part.end);
        o += ']';
    }
    template <typename Seq> void Strings(Name k, const Seq& seq)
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

    Utf8Out& utf8() { return utf8_; }

private:
    std::string& out_;
    Utf8Out& utf8_;
    bool first_ = true;
};

const char* StyleWord(Style s) { return s == Style::Julian ? "julian" : "gregorian"; }

// Members beside the window's texts, read from them.
void SunMembers(Obj& o, const SunReading& s, Name rise, Name set)
{
    o.Time(rise, s.rise);
    o.Time(set, s.set);
    if (s.polar.isEmpty()) o.Null("polar");
    else o.Put("polar", s.polar);
}

void PaschaMember(Obj& o, const QString& orthodox, const QString& catholic, int year)
{
    Obj p = o.Child("pascha");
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
    Obj x = o.Child("eastern_year");
    x.Put("animal", e->animal);
    x.Put("element", e->element);
    x.Put("colour", e->colour);
    x.Put("chinese_name", e->chineseName);
    x.Date("starts", e->starts);
}

void MonthMembers(Obj& o, std::string& out, const MonthView& v)
{
    o.Word("style", StyleWord(v.style));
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
        Obj x(out, o.utf8());
        const QString& cell = v.cells[i];
        x.Date("date", YearMonthDay{v.year, v.month, scan::OnlyDigits(cell) ? scan::ToInt(cell) : cell.toInt()});
        x.Put("weekday", i % 7 + 1);  // the grid's rows run Monday to Sunday
        x.Put("red", v.red[i]);
        x.Put("fast_day", v.fast[i]);
        SunMembers(x, SunOfTooltip(v.tooltips[i]), "rise_time", "set_time");
    }
    out += ']';
}

}  // namespace

void JsonWriter::Append(std::string& out, const MonthView& v)
{
    {
        Obj o(out, utf8_);
        MonthMembers(o, out, v);
    }
    out += '\n';
}

void JsonWriter::Append(std::string& out, const DayView& v)
{
    {
        Obj o(out, utf8_);
        o.Word("style", StyleWord(v.style));
        o.Date("date", v.shown);
        o.Date("gregorian", v.gregorian);
        o.Date("julian", v.julianDate);
        o.Put("weekday", v.weekdayNumber);
        o.Put("sel_cell", v.selCell);
        {
            Obj p = o.Child("panel");
            p.Put("day", v.day);
            p.Put("month", v.month);
            p.Put("weekday", v.weekday);
            p.Put("year", v.year);
            p.Put("red", v.red);
        }
        {
            Obj m = o.Child("moon");
            m.Put("age", v.moonAge);
            m.Put("caption", v.moonCaption);
            if (const std::optional<int> q = MoonQuarter(v.moonCaption)) m.Put("quarter", *q);
            else m.Null("quarter");
        }
        {
            Obj s = o.Child("sun");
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
            Obj c = o.Child("church");
            const QStringView feasts = QStringView(v.feastsSaints).left(v.feastsLength);
            const QStringView saints = QStringView(v.feastsSaints).mid(v.feastsLength);
            const auto feastsSaints = c.PutParts("feasts_saints", v.feastsSaints, v.feastsLength);
            const auto fasts = c.PutParts("fasts", v.fasts, v.fasts.size());
            c.LinesOf("feast_lines", feastsSaints[0], feasts);
            c.LinesOf("saint_lines", feastsSaints[1], saints);
            c.LinesOf("fast_lines", fasts[0], v.fasts);
            c.Put("week", v.week);
            if (v.tone) c.Put("tone", v.tone);
            else c.Null("tone");
            Obj fasting = c.Child("fasting");
            fasting.Put("fast_day", v.fastDay);
            fasting.Word("food", FoodKey(v.food));
            fasting.Put("text", v.fasting);
        }
        o.Put("holiday", v.holiday);
        {
            Obj h = o.Child("holidays");
            h.Put("fixed", v.fixedHoliday);
            h.Put("movable", v.movableHoliday);
            h.Put("red", v.redMark);
        }
        // The days of a year share its Eastern texts, its Pascha and its Eastern year: read and
        // written once.
        YearMembers& last = year_;
        const MonthView& grid = *v.grid;
        if (last.json.empty() || last.year != v.year || last.orthodox != grid.paschaOrthodox ||
            last.catholic != grid.paschaCatholic || last.eastern != v.eastern) {
            last = {v.year, grid.paschaOrthodox, grid.paschaCatholic, v.eastern, {}};
            const int year = v.year.toInt();
            {
                Obj members(last.json, utf8_);
                members.Strings("eastern", v.eastern);
                PaschaMember(members, grid.paschaOrthodox, grid.paschaCatholic, year);
                EasternMember(members, v.eastern, year);
            }
            last.json = last.json.substr(1, last.json.size() - 2);  // without the braces
        }
        o.Members(last.json);
        // The days of a range share their month: its object is written once.
        if (grid_ != v.grid) {
            if (!grid_ || !(*grid_ == grid)) {
                gridJson_.clear();
                Obj g(gridJson_, utf8_);
                MonthMembers(g, gridJson_, grid);
            }
            grid_ = v.grid;
        }
        o.Key("grid") += gridJson_;
    }
    out += '\n';
}

void JsonWriter::Append(std::string& out, const YearView& v)
{
    {
        Obj o(out, utf8_);
        o.Word("style", StyleWord(v.style));
        o.Put("year", v.year);
        o.Strings("eastern", v.eastern);
        o.Put("pascha_orthodox", v.paschaOrthodox);
        o.Put("pascha_catholic", v.paschaCatholic);
        PaschaMember(o, v.paschaOrthodox, v.paschaCatholic, v.year);
        EasternMember(o, v.eastern, v.year);
    }
    out += '\n';
}

void JsonWriter::Append(std::string& out, const SunView& v)
{
    {
        Obj o(out, utf8_);
        o.Put("year", v.year);
        {
            Obj p = o.Child("place");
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
        o.Word("rule", TimesByZone(v.place) ? "tz" : "zone");
        std::string& e = o.Key("entries");
        e += '[';
        const int64_t jan1 = DayNumber(v.year, 1, 1);
        for (int i = 0; i < int(v.entries.size()); ++i) {
            if (i) out += ',';
            Obj x(out, utf8_);
            x.Put("index", i);
            const DateValue day = double(jan1 + i - 10);
            x.Date("date", YearMonthDay{YearOf(day), MonthOf(day), DayOf(day)});
            const SunPair& entry = v.entries[i];
            for (const auto& [key, time] : {std::pair{Name("rise"), entry.rise}, std::pair{Name("set"), entry.set}}) {
                std::string& t = x.Key(key);
                t += '"';
                PutSunTime(t, entry, time);
                t += '"';
            }
        }
        out += ']';
    }
    out += '\n';
}

void JsonWriter::Append(std::string& out, const SearchView& v)
{
    {
        Obj o(out, utf8_);
        o.Put("text", v.text);
        o.Word("tab", v.holidays ? "holidays" : "orthodox");
        o.Word("style", StyleWord(v.style));
        o.Put("year", v.year);
        std::string& h = o.Key("hits");
        h += '[';
        bool first = true;
        for (const SearchView::Hit& hit : v.hits) {
            if (!first) out += ',';
            first = false;
            Obj x(out, utf8_);
            x.Put("offset", hit.offset);
            x.Date("shown", hit.shown);
            x.Put("weekday", hit.weekday);
            x.Put("line", hit.line);
        }
        out += ']';
    }
    out += '\n';
}
