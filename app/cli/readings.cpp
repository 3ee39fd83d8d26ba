#include "cli/readings.h"

#include <QRegularExpression>

namespace {

const char16_t* const kGenitive[12] = {u"января", u"февраля", u"марта", u"апреля", u"мая", u"июня",
                                       u"июля", u"августа", u"сентября", u"октября", u"ноября", u"декабря"};
const char16_t* const kNominative[12] = {u"январь", u"февраль", u"март", u"апрель", u"май", u"июнь",
                                         u"июль", u"август", u"сентябрь", u"октябрь", u"ноябрь", u"декабрь"};

std::optional<ClockTime> Clock(const QRegularExpressionMatch& m, int first)
{
    return ClockTime{m.captured(first).toInt(), m.captured(first + 1).toInt()};
}

int GenitiveIndex(const QString& word)
{
    for (int i = 0; i < 12; ++i)
        if (word == QString::fromUtf16(kGenitive[i])) return i + 1;
    return 0;
}

}  // namespace

SunReading SunOfLines(const QString& rise, const QString& set, const QString& length)
{
    SunReading r;
    if (rise.trimmed() == QStringLiteral(u"Полярный")) r.polar = QStringLiteral("day");
    if (rise.trimmed() == QStringLiteral(u"Полярная")) r.polar = QStringLiteral("night");
    if (!r.polar.isEmpty()) return r;
    static const QRegularExpression time(QStringLiteral("(\\d+) : (\\d\\d)$"));
    if (const auto m = time.match(rise); m.hasMatch()) r.rise = Clock(m, 1);
    if (const auto m = time.match(set); m.hasMatch()) r.set = Clock(m, 1);
    if (const auto m = time.match(length); m.hasMatch()) r.length = Clock(m, 1);
    return r;
}

SunReading SunOfTooltip(const QString& tooltip)
{
    SunReading r;
    if (tooltip == QStringLiteral(u"Полярный день")) r.polar = QStringLiteral("day");
    if (tooltip == QStringLiteral(u"Полярная ночь")) r.polar = QStringLiteral("night");
    static const QRegularExpression times(QStringLiteral(u"восход - +(\\d+):(\\d\\d); заход - +(\\d+):(\\d\\d)$"));
    if (const auto m = times.match(tooltip); m.hasMatch()) {
        r.rise = Clock(m, 1);
        r.set = Clock(m, 3);
    }
    return r;
}

std::optional<int> MoonQuarter(const QString& caption)
{
    if (caption == QStringLiteral(u"Новолуние") || caption == QStringLiteral(u"Полнолуние")) return 0;
    // The numerals mix the Cyrillic І with the Latin I and V.
    QString numeral = caption.section(u' ', 0, 0);
    numeral.replace(QChar(0x0406), u'I');
    const QStringList numerals = {QStringLiteral("I"), QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV")};
    const qsizetype q = numerals.indexOf(numeral);
    if (q < 0 || caption.section(u' ', 1) != QStringLiteral(u"четверть")) return std::nullopt;
    return int(q) + 1;
}

std::optional<DateFields> PaschaOfCaption(const QString& caption, int year)
{
    static const QRegularExpression date(QStringLiteral(u"- (\\d+) (\\S+)$"));
    const auto m = date.match(caption);
    if (!m.hasMatch() || !GenitiveIndex(m.captured(2))) return std::nullopt;
    return DateFields{year, GenitiveIndex(m.captured(2)), m.captured(1).toInt()};
}

std::optional<EasternYear> EasternYearOf(const std::array<QString, 2>& texts, int year)
{
    // "Год Черной Лошади": the colour agrees with the animal in the genitive.
    static const QRegularExpression head(QStringLiteral(u"^Год (\\S+) (\\S+)$"));
    static const QRegularExpression element(QStringLiteral(u"Стихия года - ([^.]+)\\."));
    static const QRegularExpression chinese(QStringLiteral(u"Китайское название - ([^.]+)\\."));
    static const QRegularExpression starts(QStringLiteral(u"Год начинается +(\\d+) (\\S+)\\."));
    static const char16_t* const animals[][2] = {
        {u"Свиньи", u"Свинья"}, {u"Мыши", u"Мышь"}, {u"Коровы", u"Корова"}, {u"Тигра", u"Тигр"},
        {u"Зайца", u"Заяц"}, {u"Дракона", u"Дракон"}, {u"Змеи", u"Змея"}, {u"Лошади", u"Лошадь"},
        {u"Овцы", u"Овца"}, {u"Обезьяны", u"Обезьяна"}, {u"Курицы", u"Курица"}, {u"Собаки", u"Собака"}};
    static const char16_t* const colours[][2] = {
        {u"Черно", u"Черный"}, {u"Сине", u"Синий"}, {u"Красно", u"Красный"}, {u"Желто", u"Желтый"}, {u"Бело", u"Белый"}};

    const auto h = head.match(texts[0]);
    const auto e = element.match(texts[1]);
    const auto c = chinese.match(texts[1]);
    if (!h.hasMatch() || !e.hasMatch() || !c.hasMatch()) return std::nullopt;
    EasternYear r;
    for (const auto& a : animals)
        if (h.captured(2) == QString::fromUtf16(a[0])) r.animal = QString::fromUtf16(a[1]);
    for (const auto& k : colours)
        if (h.captured(1).startsWith(QString::fromUtf16(k[0]))) r.colour = QString::fromUtf16(k[1]);
    if (r.animal.isEmpty() || r.colour.isEmpty()) return std::nullopt;
    r.element = e.captured(1).trimmed();
    r.chineseName = c.captured(1).trimmed();
    if (const auto s = starts.match(texts[1]); s.hasMatch()) {
        const int m = GenitiveIndex(s.captured(2));
        // In the old style the year can begin in the December before.
        if (m == 1 || m == 2) r.starts = DateFields{year, m, s.captured(1).toInt()};
        if (m == 12) r.starts = DateFields{year - 1, m, s.captured(1).toInt()};
    }
    return r;
}

QStringList TextLines(const QString& text)
{
    static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
    return text.split(breaks, Qt::SkipEmptyParts);
}

QString GenitiveMonth(int m) { return m >= 1 && m <= 12 ? QString::fromUtf16(kGenitive[m - 1]) : QString(); }

QString NominativeMonth(int m)
{
    if (m < 1 || m > 12) return {};
    const QString n = QString::fromUtf16(kNominative[m - 1]);
    return n.left(1).toUpper() + n.mid(1);
}

std::optional<int> MonthOfName(const QString& text)
{
    QString t = text.toLower();
    if (t.endsWith(u'.')) t.chop(1);
    if (t.size() < 3) return std::nullopt;
    for (int i = 0; i < 12; ++i) {
        const QString nominative = QString::fromUtf16(kNominative[i]), genitive = QString::fromUtf16(kGenitive[i]);
        // An abbreviation is a beginning of the name; the full genitive ("мая") counts too.
        if (nominative.startsWith(t) || t == genitive)
            return i + 1;
    }
    return std::nullopt;
}
