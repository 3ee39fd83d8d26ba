#include "core/number_text.h"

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
