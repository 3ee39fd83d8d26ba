#pragma once
// Reading the fixed shapes of the window's captions and of the command line by hand: a
// pattern engine costs more to start than these few matches take. The rules are the ones
// the companion has always read by: a digit is 0-9 only (not the digits of other scripts),
// a blank is one of the ASCII blanks, and a text may end in one line feed after what is read.
#include <QStringView>
#include <cstring>

namespace scan {

inline bool Digit(QChar c) { return c >= u'0' && c <= u'9'; }
inline bool Blank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The end of what is read: the text's end, or its final line feed.
inline qsizetype End(QStringView t) { return !t.isEmpty() && t.back() == u'\n' ? t.size() - 1 : t.size(); }
inline bool AtEnd(QStringView t, qsizetype pos) { return pos == t.size() || (pos + 1 == t.size() && t[pos] == u'\n'); }

// Where the run of digits (or of non-blanks) that starts at pos ends.
inline qsizetype DigitsFrom(QStringView t, qsizetype pos)
{
    while (pos < t.size() && Digit(t[pos])) ++pos;
    return pos;
}
inline qsizetype WordFrom(QStringView t, qsizetype pos)
{
    while (pos < t.size() && !Blank(t[pos])) ++pos;
    return pos;
}
// Where the run of digits that ends before pos begins.
inline qsizetype DigitsBefore(QStringView t, qsizetype pos)
{
    while (pos > 0 && Digit(t[pos - 1])) --pos;
    return pos;
}

// The value of a run of digits as QString::toInt reads it: 0 when it does not fit an int.
inline int ToInt(QStringView digits)
{
    long long v = 0;
    for (QChar c : digits) {
        v = v * 10 + (c.unicode() - u'0');
        if (v > 0x7fffffff) return 0;
    }
    return int(v);
}

// Whether the literal w stands in t at pos; whether it is the whole of t. A caption read a
// thousand times a second is matched unit by unit here rather than through a general search.
template <size_t N> inline bool At(QStringView t, qsizetype pos, const char16_t (&w)[N])
{
    constexpr qsizetype n = qsizetype(N) - 1;
    return pos >= 0 && pos <= t.size() - n && std::memcmp(t.utf16() + pos, w, size_t(n) * sizeof(char16_t)) == 0;
}
template <size_t N> inline bool Is(QStringView t, const char16_t (&w)[N]) { return t.size() == qsizetype(N) - 1 && At(t, 0, w); }
template <size_t N> inline bool EndsWith(QStringView t, const char16_t (&w)[N]) { return At(t, t.size() - (qsizetype(N) - 1), w); }

// The whole text is least..most digits (and perhaps the final line feed).
inline bool Number(QStringView t, qsizetype least = 1, qsizetype most = -1)
{
    const qsizetype n = DigitsFrom(t, 0);
    return n >= least && (most < 0 || n <= most) && AtEnd(t, n);
}

}  // namespace scan
