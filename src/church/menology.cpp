#include "church/menology.h"

#include <array>
#include <bitset>
#include <cstring>

#include "church/menology_text.h"

namespace {

constexpr int kDaysBefore[13] = {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

constexpr int RowIndex(int month, int day) { return kDaysBefore[month] + day - 1; }

struct Span {
    std::size_t begin = 0, end = 0;  // the bytes after the row's heading, up to the next one
};

constexpr int TwoDigits(const char* p)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return digit(p[0]) && digit(p[1]) ? (p[0] - '0') * 10 + (p[1] - '0') : -1;
}

// The headings are found while compiling: a start reads no more of the table than the rows
// of the days it shows.
constexpr std::array<Span, 366> ScanHeadings()
{
    std::array<Span, 366> s;
    const char* text = kMenologyText;
    const std::size_t size = kMenologyTextSize;
    int row = -1;
    for (std::size_t at = 0; at < size;) {
        std::size_t end = at;
        while (end < size && text[end] != '\n') ++end;
        if (end - at >= 8 && text[at] == '=' && text[at + 1] == '=' && text[at + 2] == ' ') {
            if (row >= 0) s[row].end = at;
            const int m = TwoDigits(text + at + 3), d = TwoDigits(text + at + 6);
            row = (m >= 1 && m <= 12 && d >= 1 && d <= 31) ? RowIndex(m, d) : -1;
            if (row >= 366) row = -1;
            if (row >= 0) s[row].begin = s[row].end = end + 1 < size ? end + 1 : size;
        }
        at = end + 1;
    }
    if (row >= 0) s[row].end = size;
    return s;
}

constexpr std::array<Span, 366> kSpans = ScanHeadings();

QStringList Decode(const Span& span)
{
    QStringList entries;
    for (std::size_t at = span.begin; at < span.end;) {
        const void* nl = std::memchr(kMenologyText + at, '\n', span.end - at);
        const std::size_t end = nl ? std::size_t(static_cast<const char*>(nl) - kMenologyText) : span.end;
        if (end > at && kMenologyText[at] != '#')
            entries.append(QString::fromUtf8(kMenologyText + at, qsizetype(end - at)));
        at = end + 1;
    }
    return entries;
}

}  // namespace

const QStringList& MenologyEntries(int month, int day)
{
    static const QStringList none;
    if (month < 1 || month > 12 || day < 1) return none;
    const int i = RowIndex(month, day);
    if (i >= 366 || (month < 12 && i >= kDaysBefore[month + 1])) return none;
    static std::array<QStringList, 366> rows;
    static std::bitset<366> decoded;
    if (!decoded[i]) {
        rows[i] = Decode(kSpans[i]);
        decoded[i] = true;
    }
    return rows[i];
}

QString MenologyRow(int month, int day)
{
    const auto join = [&] {
        QString row = MenologyEntries(month, day).join(u'\r');
        if (month == 2 && day == 7) row += u'\r';
        return row;
    };
    if (month < 1 || month > 12 || day < 1 || day > 31) return join();
    // Each day of a long range asks again: a row is joined once and then shared.
    static std::array<QString, 12 * 31> rows;
    static std::bitset<12 * 31> joined;
    const int i = (month - 1) * 31 + day - 1;
    if (!joined[i]) {
        rows[i] = join();
        joined[i] = true;
    }
    return rows[i];
}
