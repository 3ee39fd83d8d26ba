#pragma once
// Texts as the bytes the companion writes: UTF-8 as QString::toUtf8 writes it (a lone surrogate
// becomes '?'). Texts from the files reach a terminal: every control character but the line
// feed is written as a visible escape (\x1b, \u009b; in JSON \u001b, \u009b), so that a stored
// text can neither retitle nor clear it.
#include <QChar>
#include <QStringView>
#include <string>

class Utf8Out {
public:
    enum Escape {
        kText,  // for a reader: controls escaped, the line feed kept
        kJson,  // the inside of a JSON string
        kRaw,   // a line of the program's own that carries escape sequences
    };

    template <Escape escape = kText> void Append(std::string& out, QStringView s)
    {
        constexpr bool json = escape == kJson, raw = escape == kRaw;
        // Written into a buffer kept from text to text, then appended: a UTF-16 unit takes at
        // most six bytes (an escape), and making room in out would first fill all six with zeros.
        if (buffer_.size() < size_t(s.size()) * 6) buffer_.resize(size_t(s.size()) * 6);
        char* const start = buffer_.data();
        char* o = start;
        const char16_t* p = s.utf16();
        const char16_t* const end = p + s.size();
        while (p < end) {
            const char16_t c = *p++;
            // The two kinds nearly every text is made of first: printable ASCII, and two-byte
            // letters (Cyrillic), above C1.
            if (char16_t(c - 0x20) < 0x5f) {
                if (json && (c == u'"' || c == u'\\')) *o++ = '\\';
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

private:
    std::string buffer_;
};
