#include "cli/json_writer.h"

#include "cli/readings.h"
#include "core/number_text.h"

#include <QStringList>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

// The two digits of 0..99, pair by pair.
constexpr std::array<char, 200> DigitPairs()
{
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[size_t(2 * i)] = char('0' + i / 10);
        t[size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return t;
}
constexpr auto kDigitPairs = DigitPairs();

// The digits below are put together in the bytes of an integer, first digit lowest.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// 0..9999 as four digits, zeros before it.
inline uint32_t FourDigits(unsigned v)
{
    uint16_t hi, lo;
    std::memcpy(&hi, kDigitPairs.data() + 2 * (v / 100), 2);
    std::memcpy(&lo, kDigitPairs.data() + 2 * (v % 100), 2);
    return uint32_t(hi) | uint32_t(lo) << 16;
}

// Writes the last n (1..4) of v's four digits at o: the bytes of one store, the rest beyond
// what is kept.
inline char* LastDigits(char* o, unsigned v, unsigned n)
{
    const uint32_t digits = FourDigits(v) >> (8 * (4 - n));
    std::memcpy(o, &digits, 4);
    return o + n;
}

// A number as QByteArray::number writes it, zeros before it up to width.
[[gnu::noinline]] void AnyNumber(JsonBytes& out, long long v, int width)
{
    char* const o = out.Room(24 + size_t(std::max(width, 0)));
    const size_t n = size_t(std::to_chars(o, o + 24, v).ptr - o);
    if (n >= size_t(width)) {
        out.Took(o + n);
        return;
    }
    const size_t zeros = size_t(width) - n;
    std::memmove(o + zeros, o, n);
    std::memset(o, '0', zeros);
    out.Took(o + width);
}

// The same. Nearly every number written is a date's or a clock's, below 10000: those take the
// digit pairs, inline, and the rest the general writer.
inline void Number(JsonBytes& out, long long v, int width = 0)
{
    if (kLittleEndian && v >= 0 && v < 10000 && width <= 4) {
        const unsigned u = unsigned(v), digits = u >= 1000 ? 4 : u >= 100 ? 3 : u >= 10 ? 2 : 1;
        out.Took(LastDigits(out.Room(4), u, std::max(digits, unsigned(std::max(width, 1)))));
        return;
    }
    AnyNumber(out, v, width);
}

// "2002-01-15": four digits of the astronomical year (1 BC is 0000).
void PutIsoDate(JsonBytes& out, const YearMonthDay& d)
{
    const unsigned year = unsigned(std::abs(d.year));
    if (!kLittleEndian || year > 9999 || unsigned(d.month) > 99 || unsigned(d.day) > 99) {
        if (d.year < 0) out.Add('-');
        Number(out, std::abs(d.year), 4);
        out.Add('-');
        Number(out, d.month, 2);
        out.Add('-');
        Number(out, d.day, 2);
        return;
    }
    char* o = out.Room(12);
    if (d.year < 0) *o++ = '-';
    const uint32_t y = FourDigits(year);
    std::memcpy(o, &y, 4);
    o[4] = '-';
    std::memcpy(o + 5, kDigitPairs.data() + 2 * d.month, 2);
    o[7] = '-';
    std::memcpy(o + 8, kDigitPairs.data() + 2 * d.day, 2);
    out.Took(o + 10);
}

void PutBool(JsonBytes& out, bool v)
{
    if (v) out.Add("true");
    else out.Add("false");
}

// seconds: the entry's rise or set.
void PutSunTime(JsonBytes& out, const SunPair& e, int32_t seconds)
{
    if (e.polar()) {
        if (e.day == SunDay::PolarNight) out.Add("polar night");
        else out.Add("polar day");
        return;
    }
    const DateValue v = DayFraction(seconds);
    Number(out, HourOf(v));
    out.Add(':');
    Number(out, MinuteOf(v), 2);
    out.Add(':');
    Number(out, SecondOf(v), 2);
}

// A member's name: a literal of the program's own, made into the bytes that open its member,
// "name":, when the program is compiled.
struct Name {
    static constexpr size_t kRoom = 32;
    template <size_t N> consteval Name(const char (&literal)[N]) : size(N + 2)
    {
        static_assert(N + 2 <= kRoom, "a member's name fits its room");
        key[0] = '"';
        for (size_t i = 0; i + 1 < N; ++i) key[i + 1] = literal[i];
        key[N] = '"';
        key[N + 1] = ':';
    }
    char key[kRoom] = {};
    size_t size;
};

// Writes the separators: Key("a") before the first member, then ,"b": and so on.
class Obj {
public:
    explicit Obj(JsonBytes& out) : out_(out) { out_.Add('{'); }
    ~Obj() { out_.Add('}'); }
    Obj(const Obj&) = delete;  // each writes its closing brace once
    JsonBytes& Key(const Name& k)
    {
        // The whole room copied at once: a long range writes some thirty members a day.
        char* o = out_.Room(Name::kRoom + 1);
        if (!first_) *o++ = ',';
        first_ = false;
        std::memcpy(o, k.key, Name::kRoom);
        out_.Took(o + k.size);
        return out_;
    }
    // An object as the value of k.
    Obj Child(const Name& k) { return Obj(Key(k)); }
    // A string written at the end of the output.
    static void Str(JsonBytes& o, QStringView s)
    {
        char* p = o.Room(Utf8Out::Room(s.size()) + 2);
        *p++ = '"';
        p = Utf8Out::Encode<Utf8Out::kJson>(p, s);
        *p++ = '"';
        o.Took(p);
    }
    void Put(const Name& k, QStringView v) { Str(Key(k), v); }
    // Members written before, as "a":1,"b":2.
    void Members(const JsonBytes& json)
    {
        if (!first_) out_.Add(',');
        first_ = false;
        out_.Add(json.data(), json.size());
    }
    // A word of the program's own, which needs no escapes.
    void Word(const Name& k, const char* v)
    {
        JsonBytes& o = Key(k);
        o.Add('"');
        o.Add(v, std::strlen(v));
        o.Add('"');
    }
    void Put(const Name& k, int v) { Number(Key(k), v); }
    void Put(const Name& k, bool v) { PutBool(Key(k), v); }
    void Null(const Name& k) { Key(k).Add("null"); }
    void Date(const Name& k, const YearMonthDay& d)
    {
        JsonBytes& o = Key(k);
        o.Add('"');
        PutIsoDate(o, d);
        o.Add('"');
    }
    void Date(const Name& k, const std::optional<YearMonthDay>& d)
    {
        if (d) Date(k, *d);
        else Null(k);
    }
    void Time(const Name& k, const std::optional<ClockTime>& t)
    {
        if (!t) {
            Null(k);
            return;
        }
        JsonBytes& o = Key(k);
        o.Add('"');
        Number(o, t->hour, 2);
        o.Add(':');
        Number(o, t->minute, 2);
        o.Add('"');
    }
    // The non-empty lines of a text, as TextLines parts them.
    void Lines(const Name& k, QStringView text)
    {
        JsonBytes& o = Key(k);
        o.Add('[');
        bool first = true;
        qsizetype from = 0;
        for (qsizetype i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
            if (i > from) {
                if (!first) o.Add(',');
                first = false;
                Str(o, text.mid(from, i - from));
            }
            from = i + 1;
        }
        o.Add(']');
    }
    // Where a text's bytes lie in the output; exact when they are those it would have alone.
    struct Written {
        size_t begin = 0, end = 0;
        bool exact = false;
    };
    // A text as a string, encoded in two parts, before split and from it: each part's bytes are
    // then those it has alone, and LinesOf takes its lines from them instead of encoding them
    // again. Not where split parts a surrogate pair or lies outside the text.
    // tail: the bytes of the second part where they were written before.
    std::array<Written, 2> PutParts(const Name& k, QStringView text, qsizetype split, const std::string* tail = nullptr)
    {
        JsonBytes& o = Key(k);
        std::array<Written, 2> parts;
        split = std::min(split, text.size());
        char* p = o.Room(Utf8Out::Room(text.size()) * 2 + 2);
        *p++ = '"';
        if (split < 0 || (split > 0 && split < text.size() && text[split - 1].isHighSurrogate()
                          && text[split].isLowSurrogate())) {
            p = Utf8Out::Encode<Utf8Out::kJson>(p, text);
        } else {
            const size_t from = size_t(p - o.data());
            p = Utf8Out::Encode<Utf8Out::kJson>(p, text.left(split));
            const size_t at = size_t(p - o.data());
            if (tail) {
                std::memcpy(p, tail->data(), tail->size());
                p += tail->size();
            } else {
                p = Utf8Out::Encode<Utf8Out::kJson>(p, text.mid(split));
            }
            parts = {Written{from, at, true}, Written{at, size_t(p - o.data()), true}};
        }
        *p++ = '"';
        o.Took(p);
        return parts;
    }
    // The non-empty lines of a part PutParts wrote, as Lines writes them: its bytes parted at
    // the escapes of the carriage return and the line feed. Any other escape starts with a
    // backslash too and is stepped over whole; no byte of UTF-8 text is one.
    void LinesOf(const Name& k, const Written& part, QStringView text)
    {
        if (!part.exact) {
            Lines(k, text);
            return;
        }
        JsonBytes& b = Key(k);
        // The lines are copied from the bytes into their end: room first, so that nothing moves
        // meanwhile.
        char* o = b.Room(2 * (part.end - part.begin) + 8);
        const char* const bytes = b.data();
        *o++ = '[';
        bool first = true;
        auto line = [&](size_t from, size_t to) {
            if (to == from) return;
            if (!first) *o++ = ',';
            first = false;
            *o++ = '"';
            std::memcpy(o, bytes + from, to - from);
            o += to - from;
            *o++ = '"';
        };
        size_t from = part.begin;
        for (size_t i = part.begin; i < part.end;) {
            const void* bs = std::memchr(bytes + i, '\\', part.end - i);
            if (!bs) break;
            i = size_t(static_cast<const char*>(bs) - bytes);
            if (bytes[i + 1] == 'r' || bytes[i + 1] == 'n') {
                line(from, i);
                from = i + 2;
            }
            i += 2;
        }
        line(from, part.end);
        *o++ = ']';
        b.Took(o);
    }
    template <typename Seq> void Strings(const Name& k, const Seq& seq)
    {
        JsonBytes& o = Key(k);
        o.Add('[');
        bool first = true;
        for (const QString& s : seq) {
            if (!first) o.Add(',');
            first = false;
            Str(o, s);
        }
        o.Add(']');
    }
    void Bools(const Name& k, const std::array<bool, 37>& v)
    {
        JsonBytes& o = Key(k);
        o.Add('[');
        for (int i = 0; i < 37; ++i) {
            if (i) o.Add(',');
            PutBool(o, v[i]);
        }
        o.Add(']');
    }

private:
    JsonBytes& out_;
    bool first_ = true;
};

const char* StyleWord(Style s) { return s == Style::Julian ? "julian" : "gregorian"; }

// Members beside the window's texts, read from them.
void SunMembers(Obj& o, const SunReading& s, const Name& rise, const Name& set)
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

void MonthMembers(Obj& o, JsonBytes& out, const MonthView& v)
{
    o.Word("style", StyleWord(v.style));
    o.Put("year", v.year);
    o.Put("month", v.month);
    o.Put("first_weekday", v.firstWeekday);
    o.Put("month_len", v.monthLen);
    o.Strings("cells", v.cells);
    o.Bools("red", v.red);
    o.Strings("tooltips", v.tooltips);
    o.Bools("fast", v.fast);
    o.Strings("new_moon", v.newMoon);
    o.Strings("full_moon", v.fullMoon);
    o.Put("pascha_orthodox", v.paschaOrthodox);
    o.Put("pascha_catholic", v.paschaCatholic);
    PaschaMember(o, v.paschaOrthodox, v.paschaCatholic, v.year);
    o.Key("days").Add('[');
    bool first = true;
    for (int i = 0; i < 37; ++i) {
        if (v.cells[i].isEmpty()) continue;
        if (!first) out.Add(',');
        first = false;
        Obj x(out);
        const QString& cell = v.cells[i];
        x.Date("date", YearMonthDay{v.year, v.month, NumberOfText(cell)});
        x.Put("weekday", i % 7 + 1);  // the grid's rows run Monday to Sunday
        x.Put("red", v.red[i]);
        x.Put("fast_day", v.fast[i]);
        SunMembers(x, SunOfTooltip(v.tooltips[i]), "rise_time", "set_time");
    }
    out.Add(']');
}

// Ends the object written into bytes with a line feed and moves it to the output.
void Flush(JsonBytes& bytes, std::string& out)
{
    bytes.Add('\n');
    out.append(bytes.data(), bytes.size());
    bytes.clear();
}

}  // namespace

void JsonBytes::Grow(size_t n)
{
    const size_t size = this->size(), capacity = std::max(size + n, 2 * size_t(cap_ - data_.get()) + 4096);
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (size) std::memcpy(grown.get(), data_.get(), size);
    data_ = std::move(grown);
    end_ = data_.get() + size;
    cap_ = data_.get() + capacity;
}

const std::string* SharedTexts::Find(const QString& s) const
{
    const auto e = entries_.find(s.constData());
    return e != entries_.end() && e->second.text.size() == s.size() ? &e->second.bytes : nullptr;
}

void SharedTexts::Keep(const QString& s, const char* bytes, size_t n)
{
    // Raw data has no memory of its own that a copy could hold.
    if (s.capacity() == 0) return;
    // Bounded: the texts of a year's dates, and room for those made for one day only.
    if (entries_.size() >= 512) entries_.clear();
    entries_[s.constData()] = Entry{s, std::string(bytes, n)};
}

void JsonWriter::Append(std::string& out, const MonthView& v)
{
    {
        Obj o(bytes_);
        MonthMembers(o, bytes_, v);
    }
    Flush(bytes_, out);
}

void JsonWriter::Append(std::string& out, const DayView& v)
{
    {
        Obj o(bytes_);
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
            // The saints' bytes as written on the same date of a year before.
            const bool parted = !v.saints.isEmpty() && v.feastsLength + v.saints.size() == v.feastsSaints.size();
            const std::string* kept = parted ? saints_.Find(v.saints) : nullptr;
            const auto feastsSaints = c.PutParts("feasts_saints", v.feastsSaints, v.feastsLength, kept);
            if (parted && !kept && feastsSaints[1].exact)
                saints_.Keep(v.saints, bytes_.data() + feastsSaints[1].begin, feastsSaints[1].end - feastsSaints[1].begin);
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
            last.year = v.year;
            last.orthodox = grid.paschaOrthodox;
            last.catholic = grid.paschaCatholic;
            last.eastern = v.eastern;
            last.json.clear();
            const int year = v.year.toInt();
            {
                Obj members(last.json);
                members.Strings("eastern", v.eastern);
                PaschaMember(members, grid.paschaOrthodox, grid.paschaCatholic, year);
                EasternMember(members, v.eastern, year);
            }
            // Without the braces.
            std::memmove(last.json.data(), last.json.data() + 1, last.json.size() - 2);
            last.json.Took(last.json.data() + last.json.size() - 2);
        }
        o.Members(last.json);
        // The days of a range share their month: its object is written once, and goes to the
        // output from there.
        if (grid_ != v.grid) {
            if (!grid_ || !(*grid_ == grid)) {
                gridJson_.clear();
                Obj g(gridJson_);
                MonthMembers(g, gridJson_, grid);
            }
            grid_ = v.grid;
        }
        o.Key("grid");
        out.append(bytes_.data(), bytes_.size());
        out.append(gridJson_.data(), gridJson_.size());
        bytes_.clear();
    }
    Flush(bytes_, out);
}

void JsonWriter::Append(std::string& out, const YearView& v)
{
    {
        Obj o(bytes_);
        o.Word("style", StyleWord(v.style));
        o.Put("year", v.year);
        o.Strings("eastern", v.eastern);
        o.Put("pascha_orthodox", v.paschaOrthodox);
        o.Put("pascha_catholic", v.paschaCatholic);
        PaschaMember(o, v.paschaOrthodox, v.paschaCatholic, v.year);
        EasternMember(o, v.eastern, v.year);
    }
    Flush(bytes_, out);
}

void JsonWriter::Append(std::string& out, const SunView& v)
{
    {
        Obj o(bytes_);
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
        o.Key("entries").Add('[');
        const int64_t jan1 = DayNumber(v.year, 1, 1);
        for (int i = 0; i < int(v.entries.size()); ++i) {
            if (i) bytes_.Add(',');
            Obj x(bytes_);
            x.Put("index", i);
            const DateValue day = double(jan1 + i - 10);
            x.Date("date", YearMonthDay{YearOf(day), MonthOf(day), DayOf(day)});
            const SunPair& entry = v.entries[i];
            for (const auto& [key, time] : {std::pair{Name("rise"), entry.rise}, std::pair{Name("set"), entry.set}}) {
                JsonBytes& t = x.Key(key);
                t.Add('"');
                PutSunTime(t, entry, time);
                t.Add('"');
            }
        }
        bytes_.Add(']');
    }
    Flush(bytes_, out);
}

void JsonWriter::Append(std::string& out, const SearchView& v)
{
    {
        Obj o(bytes_);
        o.Put("text", v.text);
        o.Word("tab", v.holidays ? "holidays" : "orthodox");
        o.Word("style", StyleWord(v.style));
        o.Put("year", v.year);
        o.Key("hits").Add('[');
        bool first = true;
        for (const SearchView::Hit& hit : v.hits) {
            if (!first) bytes_.Add(',');
            first = false;
            Obj x(bytes_);
            x.Put("offset", hit.offset);
            x.Date("shown", hit.shown);
            x.Put("weekday", hit.weekday);
            x.Put("line", hit.line);
        }
        bytes_.Add(']');
    }
    Flush(bytes_, out);
}
