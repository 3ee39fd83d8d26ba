#pragma once
// Texts as the bytes the companion and the iCalendar export write: UTF-8 as QString::toUtf8
// writes it (a lone surrogate becomes '?'). Texts from the files reach a terminal: every control
// character but the line feed is written as a visible escape (\x1b, \u009b; in JSON \u001b,
// \u009b), so that a stored text can neither retitle nor clear it.
#include <QChar>
#include <QStringView>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class Utf8Out {
public:
    enum Escape {
        kText,  // for a reader: controls escaped, the line feed kept
        kJson,  // the inside of a JSON string
        kRaw,   // a line of the program's own that carries escape sequences; plain UTF-8
        kIcs,   // an iCalendar TEXT value: backslash, semicolon and comma escaped, a line break
                // written \n, a CR dropped (a dropped CR between the halves of a pair does not
                // part them); controls are written as they are
    };

    // Bytes that must be free at o for Encode: a UTF-16 unit takes at most six bytes (an
    // escape), and the runs below store 16 bytes at a time, past what they keep.
    static constexpr size_t Room(qsizetype units) { return size_t(units) * 6 + 16; }

    template <Escape escape = kText> void Append(std::string& out, QStringView s)
    {
        // Written into a buffer kept from text to text, then appended: making room in out
        // would first fill it with zeros.
        if (buffer_.size() < Room(s.size())) buffer_.resize(Room(s.size()));
        char* const start = buffer_.data();
        out.append(start, size_t(Encode<escape>(start, s) - start));
    }

    // Writes s at o and returns the end of what it wrote.
    template <Escape escape = kText> static char* Encode(char* o, QStringView s)
    {
        constexpr bool json = escape == kJson, ics = escape == kIcs, raw = escape == kRaw || ics;
        const char16_t* p = s.utf16();
        const char16_t* const end = p + s.size();
        while (p < end) {
#if defined(__SSE2__)
            // A text is mostly runs of printable ASCII and of two-byte letters (Cyrillic): up to
            // eight units of a run are encoded at once. A unit of neither kind is left to the
            // unit-by-unit code below.
            __m128i v;
            if (end - p >= 8) {
                v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            } else {
                char16_t tail[8] = {};  // a zero ends any run
                std::memcpy(tail, p, size_t(end - p) * sizeof(char16_t));
                v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tail));
            }
            // Each lane's c - from < to - from, unsigned, with the signed compare SSE2 has.
            auto within = [&v](int from, int to) {
                const __m128i bias = _mm_set1_epi16(int16_t(-0x8000));
                return _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(v, _mm_set1_epi16(int16_t(from))), bias),
                                       _mm_set1_epi16(int16_t(to - from - 0x8000)));
            };
            // The units from the first on that the mask holds, 0..8.
            auto run = [](__m128i mask) { return unsigned(__builtin_ctz(~unsigned(_mm_movemask_epi8(mask)))) / 2; };
            __m128i ascii = within(0x20, 0x7f);
            if (json) {
                const __m128i quoted = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('"')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\\')));
                ascii = _mm_andnot_si128(quoted, ascii);
            }
            if (ics) {
                const __m128i escaped = _mm_or_si128(
                    _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(',')), _mm_cmpeq_epi16(v, _mm_set1_epi16(';'))),
                    _mm_cmpeq_epi16(v, _mm_set1_epi16('\\')));
                ascii = _mm_andnot_si128(escaped, ascii);
            }
            if (const unsigned n = run(ascii)) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(v, v));
                o += n;
                p += n;
                continue;
            }
            if (const unsigned n = run(within(0xa0, 0x800))) {
                const __m128i lead = _mm_or_si128(_mm_srli_epi16(v, 6), _mm_set1_epi16(0xc0));
                const __m128i trail = _mm_or_si128(_mm_and_si128(v, _mm_set1_epi16(0x3f)), _mm_set1_epi16(0x80));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_or_si128(lead, _mm_slli_epi16(trail, 8)));
                o += 2 * n;
                p += n;
                continue;
            }
#endif
            const char16_t c = *p++;
            // The two kinds nearly every text is made of first: printable ASCII, and two-byte
            // letters (Cyrillic), above C1.
            if (char16_t(c - 0x20) < 0x5f) {
                if ((json && (c == u'"' || c == u'\\')) || (ics && (c == u',' || c == u';' || c == u'\\'))) *o++ = '\\';
                *o++ = char(c);
                continue;
            }
            if (char16_t(c - 0xa0) < 0x800 - 0xa0) {
                *o++ = char(0xc0 | (c >> 6));
                *o++ = char(0x80 | (c & 0x3f));
                continue;
            }
            // Controls: C0 (for a terminal, all but the line feed), DEL and C1.
            if (!raw && ((c < 0x20 && (json || c != u'\n')) || (c >= 0x7f && c < 0xa0))) {
                constexpr const char* hex = "0123456789abcdef";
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
            if (ics && (c == u'\r' || c == u'\n')) {
                if (c == u'\n') {
                    *o++ = '\\';
                    *o++ = 'n';
                }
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
            } else if (const char16_t* q = ics ? SkipCr(p, end) : p;
                       QChar::isHighSurrogate(c) && q < end && QChar::isLowSurrogate(*q)) {
                const char32_t u = QChar::surrogateToUcs4(c, *q);
                p = q + 1;
                *o++ = char(0xf0 | (u >> 18));
                *o++ = char(0x80 | ((u >> 12) & 0x3f));
                *o++ = char(0x80 | ((u >> 6) & 0x3f));
                *o++ = char(0x80 | (u & 0x3f));
            } else {
                *o++ = '?';
            }
        }
        return o;
    }

private:
    static const char16_t* SkipCr(const char16_t* p, const char16_t* end)
    {
        while (p < end && *p == u'\r') ++p;
        return p;
    }

    std::string buffer_;
};
