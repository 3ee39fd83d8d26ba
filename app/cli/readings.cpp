#include "cli/readings.h"

#include "cli/scan.h"
#include "core/time_zone.h"

#include <iterator>

namespace {


int GenitiveIndex(QStringView word)
{
    for (int i = 0; i < 12; ++i)
        if (word == kGenitiveMonths[i]) return i + 1;
    return 0;
}

// "8 : 20" that ends a sun line, the hours of any length.
std::optional<ClockTime> LineClock(QStringView t)
{
    const qsizetype end = scan::End(t);
    if (end < 6 || !scan::Digit(t[end - 1]) || !scan::Digit(t[end - 2]) || !scan::At(t, end - 5, u" : "))
        return std::nullopt;
    const qsizetype hoursEnd = end - 5, hours = scan::DigitsBefore(t, hoursEnd);
    if (hours == hoursEnd) return std::nullopt;
    return ClockTime{scan::ToInt(t.mid(hours, hoursEnd - hours)), scan::ToInt(t.mid(end - 2, 2))};
}

// Blanks, then "8:28", read from pos on; pos is left after the minutes.
std::optional<ClockTime> SpacedClock(QStringView t, qsizetype& pos)
{
    const qsizetype spaces = pos;
    while (pos < t.size() && t[pos] == u' ') ++pos;
    if (pos == spaces) return std::nullopt;
    const qsizetype hours = pos;
    pos = scan::DigitsFrom(t, pos);
    if (pos == hours || pos + 3 > t.size() || t[pos] != u':' || !scan::Digit(t[pos + 1]) || !scan::Digit(t[pos + 2]))
        return std::nullopt;
    const ClockTime c{scan::ToInt(t.mid(hours, pos - hours)), scan::ToInt(t.mid(pos + 1, 2))};
    pos += 3;
    return c;
}

// The text between the first "lead" with something after it and the full stop that ends it.
std::optional<QStringView> UpToStop(QStringView t, QStringView lead)
{
    for (qsizetype i = t.indexOf(lead); i >= 0; i = t.indexOf(lead, i + 1)) {
        const qsizetype from = i + lead.size(), stop = t.indexOf(u'.', from);
        if (stop < 0) break;
        if (stop > from) return t.mid(from, stop - from);
    }
    return std::nullopt;
}

}  // namespace

SunReading SunOfLines(const QString& rise, const QString& set, const QString& length)
{
    SunReading r;
    // A line that ends in a clock time is no polar line: only another is looked at for one.
    r.rise = LineClock(rise);
    if (!r.rise) {
        const QStringView word = QStringView(rise).trimmed();
        if (word == QStringView(u"Полярный")) r.polar = QStringLiteral("day");
        if (word == QStringView(u"Полярная")) r.polar = QStringLiteral("night");
        if (!r.polar.isEmpty()) return r;
    }
    r.set = LineClock(set);
    r.length = LineClock(length);
    return r;
}

SunReading SunOfTooltip(const QString& cellTooltip)
{
    // A fast Wednesday or Friday has its mark after the sun.
    static constexpr char16_t fastMark[] = u"; постный день";
    QStringView t = cellTooltip;
    if (scan::EndsWith(t, fastMark)) t.chop(std::size(fastMark) - 1);
    SunReading r;
    if (scan::Is(t, u"Полярный день")) r.polar = QStringLiteral("day");
    if (scan::Is(t, u"Полярная ночь")) r.polar = QStringLiteral("night");
    static constexpr char16_t riseLead[] = u"восход -", setLead[] = u"; заход -";
    // The grid's tool tips open with the lead after "Солнце: ", which holds none of it.
    const qsizetype grid = std::size(u"Солнце: ") - 1;
    const qsizetype first = scan::At(t, 0, u"Солнце: ") && scan::At(t, grid, riseLead) ? grid : t.indexOf(riseLead);
    for (qsizetype i = first; i >= 0; i = t.indexOf(riseLead, i + 1)) {
        qsizetype pos = i + qsizetype(std::size(riseLead)) - 1;
        const std::optional<ClockTime> rise = SpacedClock(t, pos);
        if (!rise || !scan::At(t, pos, setLead)) continue;
        pos += qsizetype(std::size(setLead)) - 1;
        const std::optional<ClockTime> set = SpacedClock(t, pos);
        if (!set || !scan::AtEnd(t, pos)) continue;
        r.rise = rise;
        r.set = set;
        break;
    }
    return r;
}

std::optional<int> MoonQuarter(const QString& caption)
{
    const QStringView t(caption);
    if (scan::Is(t, u"Новолуние") || scan::Is(t, u"Полнолуние")) return 0;
    // The numeral, then the word after the first blank. The numerals mix the Cyrillic І with
    // the Latin I and V.
    const qsizetype blank = t.indexOf(u' ');
    if (blank < 0 || !scan::Is(t.mid(blank + 1), u"четверть")) return std::nullopt;
    const QStringView numeral = t.left(blank);
    const char16_t* const numerals[] = {u"I", u"II", u"III", u"IV"};
    for (int q = 0; q < 4; ++q) {
        const QStringView n(numerals[q]);
        if (n.size() != numeral.size()) continue;
        bool same = true;
        for (qsizetype i = 0; i < n.size() && same; ++i) same = (numeral[i] == QChar(0x0406) ? u'I' : numeral[i]) == n[i];
        if (same) return q + 1;
    }
    return std::nullopt;
}

std::optional<YearMonthDay> PaschaOfCaption(const QString& caption, int year)
{
    // "- 5 мая" at the end.
    const QStringView t = caption;
    const qsizetype end = scan::End(t);
    qsizetype word = end;
    while (word > 0 && !scan::Blank(t[word - 1])) --word;
    if (word == end || word == 0 || t[word - 1] != u' ') return std::nullopt;
    const qsizetype dayEnd = word - 1, day = scan::DigitsBefore(t, dayEnd);
    if (day == dayEnd || day < 2 || t[day - 1] != u' ' || t[day - 2] != u'-') return std::nullopt;
    const int m = GenitiveIndex(t.mid(word, end - word));
    if (!m) return std::nullopt;
    return YearMonthDay{year, m, scan::ToInt(t.mid(day, dayEnd - day))};
}

std::optional<EasternYear> EasternYearOf(const std::array<QString, 2>& texts, int year)
{
    // "Год Черной Лошади": the colour agrees with the animal in the genitive.
    static const char16_t* const animals[][2] = {
        {u"Свиньи", u"Свинья"}, {u"Мыши", u"Мышь"}, {u"Коровы", u"Корова"}, {u"Тигра", u"Тигр"},
        {u"Зайца", u"Заяц"}, {u"Дракона", u"Дракон"}, {u"Змеи", u"Змея"}, {u"Лошади", u"Лошадь"},
        {u"Овцы", u"Овца"}, {u"Обезьяны", u"Обезьяна"}, {u"Курицы", u"Курица"}, {u"Собаки", u"Собака"}};
    static const char16_t* const colours[][2] = {
        {u"Черно", u"Черный"}, {u"Сине", u"Синий"}, {u"Красно", u"Красный"}, {u"Желто", u"Желтый"}, {u"Бело", u"Белый"}};

    const QStringView head = texts[0], body = texts[1];
    const QStringView headLead = u"Год ";
    if (!head.startsWith(headLead)) return std::nullopt;
    const qsizetype colour = headLead.size(), colourEnd = scan::WordFrom(head, colour);
    if (colourEnd == colour || colourEnd == head.size() || head[colourEnd] != u' ') return std::nullopt;
    const qsizetype animal = colourEnd + 1, animalEnd = scan::WordFrom(head, animal);
    if (animalEnd == animal || !scan::AtEnd(head, animalEnd)) return std::nullopt;
    const std::optional<QStringView> element = UpToStop(body, u"Стихия года - ");
    const std::optional<QStringView> chinese = UpToStop(body, u"Китайское название - ");
    if (!element || !chinese) return std::nullopt;
    EasternYear r;
    const QStringView colourWord = head.mid(colour, colourEnd - colour), animalWord = head.mid(animal, animalEnd - animal);
    for (const auto& a : animals)
        if (animalWord == QStringView(a[0])) r.animal = QString::fromUtf16(a[1]);
    for (const auto& k : colours)
        if (colourWord.startsWith(QStringView(k[0]))) r.colour = QString::fromUtf16(k[1]);
    if (r.animal.isEmpty() || r.colour.isEmpty()) return std::nullopt;
    r.element = element->trimmed().toString();
    r.chineseName = chinese->trimmed().toString();
    // "Год начинается  16 февраля.": the month is the word up to its last full stop.
    const QStringView startsLead = u"Год начинается";
    for (qsizetype i = body.indexOf(startsLead); i >= 0; i = body.indexOf(startsLead, i + 1)) {
        qsizetype pos = i + startsLead.size();
        const qsizetype spaces = pos;
        while (pos < body.size() && body[pos] == u' ') ++pos;
        const qsizetype day = pos;
        pos = scan::DigitsFrom(body, pos);
        if (spaces == day || pos == day || pos == body.size() || body[pos] != u' ') continue;
        const QStringView word = body.mid(pos + 1, scan::WordFrom(body, pos + 1) - (pos + 1));
        const qsizetype stop = word.lastIndexOf(u'.');
        if (stop < 1) continue;
        const int m = GenitiveIndex(word.left(stop));
        const int d = scan::ToInt(body.mid(day, pos - day));
        // In the old style the year can begin in the December before.
        if (m == 1 || m == 2) r.starts = YearMonthDay{year, m, d};
        if (m == 12) r.starts = YearMonthDay{year - 1, m, d};
        break;
    }
    return r;
}

QStringList TextLines(const QString& text)
{
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
        if (i > from) lines << text.mid(from, i - from);
        from = i + 1;
    }
    return lines;
}

std::optional<int> MonthOfName(const QString& text)
{
    // Every name begins with a letter: a number is no name, and needs no case folding.
    if (text.isEmpty() || !text.front().isLetter()) return std::nullopt;
    QString t = text.toLower();
    if (t.endsWith(u'.')) t.chop(1);
    if (t.size() < 3) return std::nullopt;
    for (int i = 0; i < 12; ++i) {
        // An abbreviation is a beginning of the name; the full genitive ("мая") counts too.
        if (NominativeMonth(i + 1).toLower().startsWith(t) || t == kGenitiveMonths[i]) return i + 1;
    }
    return std::nullopt;
}

bool TimesByZone(const Place& p)
{
    LocRecord rec;
    rec.Tz = p.tz;
    return ZoneOf(rec).has_value();
}
