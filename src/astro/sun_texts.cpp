#include "astro/sun_texts.h"

#include "core/number_text.h"

namespace {

// A non-negative number written with the blank that stands for its sign, a colon, minutes.
void AppendClock(QString& text, DateValue v)
{
    text += u' ';
    AppendNumber(text, HourOf(v));
    text += u':';
    AppendTwoDigits(text, MinuteOf(v));
}

}  // namespace

QString SunTooltip(const SunPair& e)
{
    if (e.day == SunDay::PolarNight) return QStringLiteral(u"Полярная ночь");
    if (e.day == SunDay::PolarDay) return QStringLiteral(u"Полярный день");
    QString text;
    text.reserve(40);
    text += QStringLiteral(u"Солнце: восход - ");
    AppendClock(text, DayFraction(e.rise));
    text += QStringLiteral(u"; заход - ");
    AppendClock(text, DayFraction(e.set));
    return text;
}

SunLines SunLinesOf(const SunPair& e)
{
    if (e.day == SunDay::PolarNight) return {QStringLiteral(u" Полярная"), QStringLiteral(u"     ночь"), QString()};
    if (e.day == SunDay::PolarDay) return {QStringLiteral(u" Полярный"), QStringLiteral(u"     день"), QString()};
    const DateValue rise = DayFraction(e.rise), set = DayFraction(e.set), length = set - rise;
    SunLines lines{QStringLiteral(u"Восход "), QStringLiteral(u"Заход  "), QStringLiteral(u"Долг. дня ")};
    // Blanks that keep the three columns of figures lined up.
    if (HourOf(length) < 10) lines.length += QStringLiteral("  ");
    if (HourOf(rise) < 10) {
        lines.rise += u' ';
    } else {
        lines.set += u' ';
        lines.length += u' ';
    }
    const auto time = [](QString& line, DateValue v) {
        AppendNumber(line, HourOf(v));
        line += QStringLiteral(" : ");
        AppendTwoDigits(line, MinuteOf(v));
    };
    time(lines.rise, rise);
    time(lines.set, set);
    time(lines.length, length);
    return lines;
}
