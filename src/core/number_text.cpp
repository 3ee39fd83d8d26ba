#include "core/number_text.h"

#include <array>
#include <cstring>

namespace {

// "00" to "99", pair by pair.
constexpr std::array<char16_t, 200> DigitPairs()
{
    std::array<char16_t, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[size_t(2 * i)] = char16_t(u'0' + i / 10);
        t[size_t(2 * i + 1)] = char16_t(u'0' + i % 10);
    }
    return t;
}
constexpr auto kDigitPairs = DigitPairs();

}  // namespace

int DecimalInto(char16_t (&digits)[12], int n)
{
    int at = 12;
    unsigned u = n < 0 ? 0u - unsigned(n) : unsigned(n);
    do {
        digits[--at] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (n < 0) digits[--at] = u'-';
    return at;
}

void AppendNumber(QString& text, int n)
{
    char16_t digits[12];
    const int at = DecimalInto(digits, n);
    text.append(reinterpret_cast<const QChar*>(digits + at), 12 - at);
}

void AppendTwoDigits(QString& text, int n)
{
    if (n >= 0 && n <= 9) text += u'0';
    AppendNumber(text, n);
}

QString NumberText(int n)
{
    if (n < 0 || n > 99) return QString::number(n);
    const char16_t* const pair = kDigitPairs.data() + 2 * n;
    return n < 10 ? QString::fromRawData(reinterpret_cast<const QChar*>(pair + 1), 1)
                  : QString::fromRawData(reinterpret_cast<const QChar*>(pair), 2);
}

bool IsNumberText(QStringView text, int n)
{
    char16_t digits[12];
    const int at = DecimalInto(digits, n);
    return text == QStringView(digits + at, 12 - at);
}

int NumberOfText(const QString& text)
{
    const qsizetype size = text.size();
    if (size < 1 || size > 9) return text.toInt();
    int v = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return text.toInt();
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

void WriteOver(QString& text, QStringView s)
{
    if (!text.isDetached()) {
        text = s.toString();
        return;
    }
    text.resize(s.size());
    if (!s.isEmpty()) std::memcpy(static_cast<void*>(text.data()), s.utf16(), size_t(s.size()) * sizeof(char16_t));
}
