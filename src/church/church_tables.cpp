/*
 * Turns the text of the church tables into typed rows, or into one error message at the first
 * fault. ParseChurchTables cuts the text into lines, remembers the section it is in and hands each
 * row to Row, which takes the key, and in two sections a place word, off the front and reads the
 * rest as text lines. The calls therefore follow the order of the row. A fault is thrown as Bad
 * and ends the whole parse, so no partly filled tables come out.
 */
#include "church/church_tables.h"

#include <QString>
#include <array>
#include <optional>

extern const char kChurchTablesText[];
extern const std::size_t kChurchTablesTextSize;

namespace {

// Index 0 is a filler, so a month from 1 to 12 indexes directly. February has 29 days because a
// row names no year: 02-29 is accepted, 02-30 is not.
constexpr int kJulianMonthDays[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kMaxOffset = 400;  // farther from Pascha than a year can reach

// The values index kSectionNames and seen, so the names must stay in this order; kSections, last,
// is their count.
enum Section { kFixedFeasts, kMovableFeasts, kAutumnSaturdays, kFixedFasts, kMovableFasts, kLenten, kSections };

constexpr std::array<std::string_view, kSections> kSectionNames = {
    "fixed feasts", "movable feasts", "autumn saturdays", "fixed fasts", "movable fasts", "lenten memorials"};

struct Bad {
    std::string what;
};

struct Date {
    int month, day;
    int Key() const { return month * 100 + day; }
};

Date ReadDate(std::string_view s)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (s.size() != 5 || !digit(s[0]) || !digit(s[1]) || s[2] != '-' || !digit(s[3]) || !digit(s[4]))
        throw Bad{"a date is written MM-DD: " + std::string(s)};
    const Date d{(s[0] - '0') * 10 + (s[1] - '0'), (s[3] - '0') * 10 + (s[4] - '0')};
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > kJulianMonthDays[d.month])
        throw Bad{"no such day: " + std::string(s)};
    return d;
}

int ReadOffset(std::string_view s)
{
    const bool minus = !s.empty() && s[0] == '-';
    if (minus) s.remove_prefix(1);
    // A minus alone is empty by now and refused. Three digits keep n at 999 or less, so it cannot
    // overflow before the limit is tested.
    if (s.empty() || s.size() > 3) throw Bad{"an offset is a whole number of days"};
    int n = 0;
    for (char c : s) {
        if (c < '0' || c > '9') throw Bad{"an offset is a whole number of days"};
        n = n * 10 + (c - '0');
    }
    if (n > kMaxOffset) throw Bad{"an offset beyond a year"};
    return minus ? -n : n;
}

// The first word and the rest after one blank.
std::string_view Word(std::string_view& s)
{
    const std::size_t blank = s.find(' ');
    // A blank in front is refused here; a second blank after the word stays in s and is refused by
    // whatever reads next.
    if (blank == std::string_view::npos || blank == 0) throw Bad{"a row is a key, a blank and its lines"};
    const std::string_view w = s.substr(0, blank);
    s.remove_prefix(blank + 1);
    return w;
}

std::pair<std::string_view, std::string_view> Range(std::string_view key)
{
    // A single day comes back as both ends, so callers treat it as a range of one, or compare the
    // ends to insist on one day.
    const std::size_t dots = key.find("..");
    if (dots == std::string_view::npos) return {key, key};
    return {key.substr(0, dots), key.substr(dots + 2)};
}

FeastPlace ReadPlace(std::string_view& s)
{
    const std::string_view w = Word(s);
    if (w == "after") return FeastPlace::After;
    if (w == "before") return FeastPlace::Before;
    throw Bad{"the place is after or before: " + std::string(w)};
}

// A line's UTF-8 as QStringDecoder reads it, or nothing where that finds an error: no overlong
// form, no surrogate, nothing above U+10FFFF.
std::optional<QString> Utf8Line(std::string_view s)
{
    QString line(qsizetype(s.size()), Qt::Uninitialized);  // never more units than bytes
    char16_t* const start = reinterpret_cast<char16_t*>(line.data());
    char16_t* o = start;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const auto* const end = p + s.size();
    // Tests the end before each byte, so a sequence cut short by the end of the line fails and
    // falls through to the refusal below.
    const auto follows = [&](int n) {
        for (int i = 1; i <= n; ++i)
            if (p + i >= end || (p[i] & 0xc0) != 0x80) return false;
        return true;
    };
    while (p < end) {
        // Two bytes as an example: d0 9f gives 0x10 << 6 | 0x1f, which is U+041F. A lead byte of
        // c0 or c1 could begin only an overlong form, so the two-byte case starts at c2.
        const unsigned c = *p;
        if (c < 0x80) {
            *o++ = char16_t(c);
            ++p;
        } else if (c >= 0xc2 && c <= 0xdf && follows(1)) {
            *o++ = char16_t((c & 0x1f) << 6 | (p[1] & 0x3f));
            p += 2;
        } else if (c >= 0xe0 && c <= 0xef && follows(2)) {
            const unsigned u = (c & 0x0f) << 12 | (p[1] & 0x3f) << 6 | (p[2] & 0x3f);
            if (u < 0x800 || (u >= 0xd800 && u <= 0xdfff)) return std::nullopt;
            *o++ = char16_t(u);
            p += 3;
        } else if (c >= 0xf0 && c <= 0xf4 && follows(3)) {
            const char32_t u = (c & 0x07) << 18 | (p[1] & 0x3f) << 12 | (p[2] & 0x3f) << 6 | (p[3] & 0x3f);
            if (u < 0x10000 || u > 0x10ffff) return std::nullopt;
            *o++ = QChar::highSurrogate(u);
            *o++ = QChar::lowSurrogate(u);
            p += 4;
        } else {
            return std::nullopt;
        }
    }
    line.truncate(o - start);
    return line;
}

QStringList ReadLines(std::string_view s)
{
    // Parted as bytes (" | " is ASCII, so a part is UTF-8 exactly where the row is), each line
    // decoded alone; the whole row is checked before its lines.
    if (s.substr(0, 3) == "\xef\xbb\xbf") s.remove_prefix(3);  // a byte order mark is no text
    QStringList lines;
    bool utf8 = true;
    for (;;) {
        const std::size_t bar = s.find(" | ");
        std::optional<QString> l = Utf8Line(s.substr(0, bar));
        utf8 = utf8 && l;
        if (utf8) lines.append(std::move(*l));
        if (bar == std::string_view::npos) break;
        s.remove_prefix(bar + 3);
    }
    if (!utf8) throw Bad{"not UTF-8"};
    // A doubled or trailing separator leaves an empty part, caught here; isEmpty has to come
    // before front and back, which need a character.
    for (const QString& l : lines)
        if (l.isEmpty() || l.front().isSpace() || l.back().isSpace())
            throw Bad{"an empty line or one with blanks around it"};
    return lines;
}

QString ReadLine(std::string_view s)
{
    const QStringList lines = ReadLines(s);
    if (lines.size() != 1) throw Bad{"a memorial is one line"};
    return lines.front();
}

void Row(ChurchTables& t, Section section, std::string_view s)
{
    const auto [first, last] = Range(Word(s));
    switch (section) {
    case kFixedFeasts: {
        if (first != last) throw Bad{"a feast is one day"};
        const Date d = ReadDate(first);
        // The keys must rise strictly, so an equal date is refused too and a day has at most one
        // row.
        if (!t.fixedFeasts.empty() && Date{t.fixedFeasts.back().month, t.fixedFeasts.back().day}.Key() >= d.Key())
            throw Bad{"out of the order of the year"};
        t.fixedFeasts.push_back({d.month, d.day, ReadLines(s)});
        return;
    }
    case kMovableFeasts: {
        const int from = ReadOffset(first), to = ReadOffset(last);
        if (from > to) throw Bad{"a range ends before it starts"};
        // Compared with the end of the row before: after a row -7..-1 the next may start at 0, not
        // at -1. The lookups by offset stop at the first row that starts past the day and rely on
        // this.
        if (!t.movableFeasts.empty() && t.movableFeasts.back().to >= from) throw Bad{"out of the order of the offsets"};
        // Taken before ReadLines, or the place word would become part of the first line.
        const FeastPlace place = ReadPlace(s);
        t.movableFeasts.push_back({from, to, place, ReadLines(s)});
        return;
    }
    case kAutumnSaturdays: {
        if (first != last) throw Bad{"a Saturday is sought before one day"};
        const Date d = ReadDate(first);
        const FeastPlace place = ReadPlace(s);
        t.autumnSaturdays.push_back({d.month, d.day, place, ReadLines(s)});
        return;
    }
    case kFixedFasts: {
        const Date from = ReadDate(first), to = ReadDate(last);
        // The row type stores one month with two days, so a span over a month's end takes a row
        // for each month.
        if (from.month != to.month) throw Bad{"a row stays within one month"};
        if (from.day > to.day) throw Bad{"a range ends before it starts"};
        if (!t.fixedFasts.empty()
            && Date{t.fixedFasts.back().month, t.fixedFasts.back().to}.Key() >= from.Key())
            throw Bad{"out of the order of the year"};
        t.fixedFasts.push_back({from.month, from.day, to.day, ReadLines(s)});
        return;
    }
    case kMovableFasts: {
        MovableFastRow r{ReadOffset(first), 0, 0, 0, {}};
        // The search skips the first character, where a dash is a sign: -7 is an offset, 06-28 a
        // date.
        if (last.find('-', 1) != std::string_view::npos) {
            const Date d = ReadDate(last);
            r.toMonth = d.month;
            r.toDay = d.day;
            // No offset exceeds kMaxOffset, so the order test below refuses any row after one that
            // ends on a date: such a row has to be the section's last.
            r.to = kMaxOffset;
        } else {
            r.to = ReadOffset(last);
            if (r.from > r.to) throw Bad{"a range ends before it starts"};
        }
        if (!t.movableFasts.empty() && t.movableFasts.back().to >= r.from) throw Bad{"out of the order of the offsets"};
        r.lines = ReadLines(s);
        t.movableFasts.push_back(std::move(r));
        return;
    }
    case kLenten: {
        if (first != last) throw Bad{"a memorial is one day"};
        const int offset = ReadOffset(first);
        if (!t.lenten.empty() && t.lenten.back().offset >= offset) throw Bad{"out of the order of the offsets"};
        t.lenten.push_back({offset, ReadLine(s)});
        return;
    }
    case kSections:
        break;
    }
}

}  // namespace

ParsedChurchTables ParseChurchTables(std::string_view text)
{
    ChurchTables t;
    std::array<bool, kSections> seen{};
    int section = -1, number = 0;
    try {
        while (!text.empty()) {
            // Counts comments and empty lines as well, so it is the line number an editor shows.
            ++number;
            const std::size_t nl = text.find('\n');
            const std::string_view line = text.substr(0, nl);
            text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
            if (line.empty() || line[0] == '#') continue;
            if (line.substr(0, 3) == "== ") {
                // Forgets the section before, so that an unknown heading cannot pass for it.
                section = -1;
                for (int i = 0; i < kSections; ++i)
                    if (line.substr(3) == kSectionNames[std::size_t(i)]) section = i;
                if (section < 0) throw Bad{"no such section: " + std::string(line.substr(3))};
                if (seen[std::size_t(section)]) throw Bad{"a section twice"};
                seen[std::size_t(section)] = true;
                continue;
            }
            if (section < 0) throw Bad{"a row before the first section"};
            Row(t, Section(section), line);
        }
        for (int i = 0; i < kSections; ++i)
            if (!seen[std::size_t(i)]) {
                // A missing section belongs to no line; 0 makes the handler leave out the line
                // prefix.
                number = 0;
                throw Bad{"no section " + std::string(kSectionNames[std::size_t(i)])};
            }
    } catch (const Bad& bad) {
        return {std::nullopt, number ? "line " + std::to_string(number) + ": " + bad.what : bad.what};
    }
    return {std::move(t), {}};
}

std::string_view ChurchTablesText() { return {kChurchTablesText, kChurchTablesTextSize}; }
