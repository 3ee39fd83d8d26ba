#include "forms/main/moon_caption.h"

#include <cstdlib>

QString MoonCaption(int g, int d, int fullMoon0, int newMoon0)
{
    // The numerals mix letters on purpose: Cyrillic І (U+0406) with Latin I and V.
    const bool quarterLine = std::abs(d - fullMoon0) == 7 || std::abs(d - newMoon0) == 8;
    if (g == 1) return QStringLiteral("Новолуние");
    if (g >= 2 && g <= 7) return QStringLiteral("\u0406 четверть");
    if (g == 8) return quarterLine ? QStringLiteral("\u0406\u0406 четверть") : QStringLiteral("\u0406 четверть");
    if (g >= 9 && g <= 14) return QStringLiteral("\u0406\u0406 четверть");
    if (g == 15) return QStringLiteral("Полнолуние");
    if (g >= 16 && g <= 21) return QStringLiteral("I\u0406\u0406 четверть");
    if (g == 22) return quarterLine ? QStringLiteral("\u0406\u0406\u0406 четверть") : QStringLiteral("\u0406V четверть");
    if (g >= 23 && g <= 28) return QStringLiteral("\u0406V четверть");
    return {};
}
