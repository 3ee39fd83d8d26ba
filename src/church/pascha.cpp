#include "church/pascha.h"

#include "core/style_shift.h"

namespace {

QString MonthWord(int month)
{
    switch (month) {
    case 3: return QStringLiteral(u" марта");
    case 4: return QStringLiteral(u" апреля");
    case 5: return QStringLiteral(u" мая");
    default: return QString();  // Easter falls in March..May in every year 1..3000
    }
}

QString DayText(DateValue d) { return QString::number(DayOf(d)) + MonthWord(MonthOf(d)); }

// Gauss's remainders: Pascha falls d + e days after 22 March. m and n are 15 and 6 in the
// Julian reckoning.
struct Remainders {
    int d, e;
};
Remainders RemaindersOf(int y, int m, int n)
{
    const int d = (19 * (y % 19) + m) % 30;
    return {d, (2 * (y % 4) + 4 * (y % 7) + 6 * d + n) % 7};
}

}  // namespace

DateValue PaschaOf(int y, Style reckoning)
{
    int m = 15, n = 6;
    if (reckoning == Style::Gregorian) {
        // Gauss's secular terms: the solar and lunar corrections of the Gregorian reform.
        const int k = y / 100;
        const int p = (13 + 8 * k) / 25;
        const int q = k / 4;
        m = (15 - p + k - q) % 30;
        n = (4 + k - q) % 7;
    }
    const auto [d, e] = RemaindersOf(y, m, n);
    DateValue date = d + e <= 10 ? MakeDate(y, 3, 22 + d + e) : MakeDate(y, 4, d + e - 9);
    if (reckoning == Style::Gregorian) {
        if (d + e == 35) date = MakeDate(y, 4, 19);
        else if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19) date = MakeDate(y, 4, 18);
    }
    return date;
}

YearMonthDay JulianPaschaOf(int y)
{
    const auto [d, e] = RemaindersOf(y, 15, 6);
    // Below year 0 the remainders go negative and the date runs back through February.
    if (d + e < 0) {
        const DateValue p = PaschaOf(y, Style::Julian);
        return {y, MonthOf(p), DayOf(p)};
    }
    return d + e <= 9 ? YearMonthDay{y, 3, 22 + d + e} : YearMonthDay{y, 4, d + e - 9};
}

DateValue PaschaShown(int y, Style reckoning, Style shown)
{
    const DateValue date = PaschaOf(y, reckoning);
    if (reckoning == shown) return date;
    return AddDays(date, shown == Style::Gregorian ? JulianLag(y) : -JulianLag(y));
}

PaschaTexts PaschaSet(int y, Style shown)
{
    const DateValue prav = PaschaShown(y, Style::Julian, shown);
    const DateValue cat = PaschaShown(y, Style::Gregorian, shown);
    return {QStringLiteral(u"Православная - ") + DayText(prav), QStringLiteral(u"Католическая  - ") + DayText(cat)};
}
