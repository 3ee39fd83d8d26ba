#include "core/number_text.h"

#include <array>
#include <cstring>

namespace {

// The digits of 0..3000 (the calendar's years, and every day, month and minute), each four
// places wide with its unused places in front.
constexpr int kTabled = 3000;
constexpr std::array<char16_t, 4 * (kTabled + 1)> TabledDigits()
{
    std::array<char16_t, 4 * (kTabled + 1)> t{};
    for (int n = 0; n <= kTabled; ++n)
        for (int i = 3, v = n; i >= 0; --i, v /= 10) t[size_t(4 * n + i)] = char16_t(u'0' + v % 10);
    return t;
}
constexpr auto kTabledDigits = TabledDigits();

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
    if (n < 0 || n > kTabled) return QString::number(n);
    const int digits = n >= 1000 ? 4 : n >= 100 ? 3 : n >= 10 ? 2 : 1;
    return QString::fromRawData(reinterpret_cast<const QChar*>(kTabledDigits.data() + 4 * n + 4 - digits), digits);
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
