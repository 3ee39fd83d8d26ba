#include "astro/sun_texts.h"

#include <QStringView>
#include <algorithm>
#include <cstring>

#include "core/number_text.h"

namespace {

// A short text put together in place, then made a QString at once: the grid writes a
// tooltip for every day of a month, the day view three lines a day.
class Line {
public:
    Line& operator<<(QStringView s)
    {
        Put(s.utf16(), s.size());
        return *this;
    }
    Line& operator<<(char16_t c)
    {
        Put(&c, 1);
        return *this;
    }
    // As AppendNumber writes it.
    Line& Number(int v)
    {
        char16_t d[12];
        const int at = DecimalInto(d, v);
        Put(d + at, 12 - at);
        return *this;
    }
    // As AppendTwoDigits writes it.
    Line& TwoDigits(int v)
    {
        if (v >= 0 && v <= 9) Put(u"0", 1);
        return Number(v);
    }
    QStringView View() const { return QStringView(text_, std::min(size_, kRoom)); }
    QString Text() const { return QString(reinterpret_cast<const QChar*>(text_), std::min(size_, kRoom)); }

private:
    // What does not fit is left out.
    void Put(const char16_t* s, qsizetype n)
    {
        if (size_ < kRoom) std::memcpy(text_ + size_, s, size_t(std::min(n, kRoom - size_)) * sizeof(char16_t));
        size_ += n;
    }
    static constexpr qsizetype kRoom = 96;  // the longest text with two of the longest numbers
    char16_t text_[kRoom];
    qsizetype size_ = 0;
};

// A non-negative number written with the blank that stands for its sign, a colon, minutes.
void AppendClock(Line& text, DateValue v)
{
    text << u' ';
    text.Number(HourOf(v)) << u':';
    text.TwoDigits(MinuteOf(v));
}

}  // namespace

QString SunTooltip(const SunPair& e)
{
    if (e.day == SunDay::PolarNight) return QStringLiteral(u"Полярная ночь");
    if (e.day == SunDay::PolarDay) return QStringLiteral(u"Полярный день");
    Line text;
    text << u"Солнце: восход - ";
    AppendClock(text, DayFraction(e.rise));
    text << u"; заход - ";
    AppendClock(text, DayFraction(e.set));
    return text.Text();
}

SunLines SunLinesOf(const SunPair& e)
{
    SunLines lines;
    WriteSunLines(e, lines.rise, lines.set, lines.length);
    return lines;
}

void WriteSunLines(const SunPair& e, QString& riseLine, QString& setLine, QString& lengthLine)
{
    if (e.day == SunDay::PolarNight) {
        riseLine = QStringLiteral(u" Полярная");
        setLine = QStringLiteral(u"     ночь");
        lengthLine = QString();
        return;
    }
    if (e.day == SunDay::PolarDay) {
        riseLine = QStringLiteral(u" Полярный");
        setLine = QStringLiteral(u"     день");
        lengthLine = QString();
        return;
    }
    const DateValue riseAt = DayFraction(e.rise), setAt = DayFraction(e.set), length = setAt - riseAt;
    Line rise, set, len;
    rise << u"Восход ";
    set << u"Заход  ";
    len << u"Долг. дня ";
    // Blanks that keep the three columns of figures lined up.
    if (HourOf(length) < 10) len << u"  ";
    if (HourOf(riseAt) < 10) {
        rise << u' ';
    } else {
        set << u' ';
        len << u' ';
    }
    const auto time = [](Line& line, DateValue v) {
        line.Number(HourOf(v)) << u" : ";
        line.TwoDigits(MinuteOf(v));
    };
    time(rise, riseAt);
    time(set, setAt);
    time(len, length);
    WriteOver(riseLine, rise.View());
    WriteOver(setLine, set.View());
    WriteOver(lengthLine, len.View());
}
