#include "cli/text_writer.h"

#include "cli/readings.h"

#include <QStringList>

namespace {

// What one element writes, through the writer's encoder.
struct TextOut {
    std::string& out;
    Utf8Out& utf8;

    void Put(QStringView s) { utf8.Append(out, s); }
    void Line(QStringView s)
    {
        Put(s);
        out += '\n';
    }
    // Today's reverse video; the rest of such a line is the program's own.
    void RawLine(QStringView s)
    {
        utf8.Append<Utf8Out::kRaw>(out, s);
        out += '\n';
    }
    // A heading and its lines indented below it; nothing for an empty text.
    void Section(const QString& title, const QStringList& lines)
    {
        if (lines.isEmpty()) return;
        Line(title + u':');
        for (const QString& l : lines) Line(QStringLiteral("  ") + l.trimmed());
    }
    // The days of a month's two new or full moons that it has, or a dash.
    void Joined(const std::array<QString, 2>& days)
    {
        bool first = true;
        for (const QString& d : days) {
            if (d.isEmpty()) continue;
            if (!first) out += ", ";
            first = false;
            Put(d);
        }
        if (first) Put(u"—");
    }
};

// Drops the blanks that end what was written from pos on, as QString::trimmed does.
void TrimEnd(std::string& out, size_t pos)
{
    while (out.size() > pos) {
        size_t start = out.size() - 1;
        char32_t c = uint8_t(out[start]);
        if (c >= 0x80) {
            while (start > pos && (uint8_t(out[start]) & 0xc0) == 0x80) --start;
            c = uint8_t(out[start]) & (0x7f >> (out.size() - start));
            for (size_t i = start + 1; i < out.size(); ++i) c = (c << 6) | (uint8_t(out[i]) & 0x3f);
        }
        if (!QChar::isSpace(c)) return;
        out.resize(start);
    }
}

QString StyleWords(Style s) { return s == Style::Julian ? QStringLiteral(u"старый стиль") : QStringLiteral(u"новый стиль"); }

// "01.01.2002", as people write a day.
QString DottedDate(const YearMonthDay& d)
{
    return QStringLiteral("%1.%2.%3")
        .arg(d.day, 2, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.year, 4, 10, QLatin1Char('0'));
}

QString Clock(const ClockTime& t) { return QStringLiteral("%1:%2").arg(t.hour).arg(t.minute, 2, 10, QLatin1Char('0')); }

// seconds: the entry's rise or set.
QString SunWords(const SunPair& e, int32_t seconds)
{
    if (e.day == SunDay::PolarNight) return QStringLiteral(u"полярная ночь");
    if (e.day == SunDay::PolarDay) return QStringLiteral(u"полярный день");
    // As the window reads a time: whole minutes, the seconds dropped.
    const DateValue v = DayFraction(seconds);
    return Clock({HourOf(v), MinuteOf(v)});
}

QString Degrees(int deg, int min) { return QStringLiteral(u"%1°%2′").arg(deg).arg(min, 2, 10, QLatin1Char('0')); }

QString YearWords(int y)
{
    return y >= 1 ? QStringLiteral(u"%1 г.").arg(y) : QStringLiteral(u"%1 г. до н. э.").arg(1 - y);
}

// "Пасха: православная 5 мая, католическая 31 марта", from the two captions of the box.
QString PaschaWords(const QString& orthodox, const QString& catholic)
{
    auto date = [](const QString& caption) { return caption.section(u'-', 1).trimmed(); };
    return QStringLiteral(u"Пасха: православная %1, католическая %2").arg(date(orthodox), date(catholic));
}

// The Eastern texts pad with blanks ("Год начинается  16 февраля."); the church texts space
// the letters of an eve on purpose, two blanks between its words, and keep them.
QStringList EasternLines(const std::array<QString, 2>& texts)
{
    QStringList lines = TextLines(texts[0] + u'\r' + texts[1]);
    for (QString& l : lines) l = l.simplified();
    return lines;
}

constexpr const char* kReverse = "\x1b[7m";
constexpr const char* kReverseOff = "\x1b[27m";

// A day number right-aligned in width, today's digits in reverse video.
QString Cell(const QString& number, int width, bool highlight)
{
    const QString padded = number.rightJustified(width);
    if (!highlight || number.isEmpty()) return padded;
    return padded.left(width - number.size()) + QString::fromLatin1(kReverse) + number + QString::fromLatin1(kReverseOff);
}

// The cell of today in a month, or -1.
int TodayCell(const MonthView& v, const TextLook& look)
{
    if (!look.color || !look.today || look.today->year != v.year || look.today->month != v.month) return -1;
    for (int i = 0; i < 37; ++i)
        if (v.cells[i] == QString::number(look.today->day)) return i;
    return -1;
}

const char16_t* const kWeekdayHeads[] = {u"Пн", u"Вт", u"Ср", u"Чт", u"Пт", u"Сб", u"Вс"};

}  // namespace

void TextWriter::Append(std::string& out, const MonthView& v, const TextLook& look)
{
    TextOut t{out, utf8_};
    t.Put(v.monthName);
    out += ' ';
    t.Put(YearWords(v.year));
    out += ", ";
    t.Line(StyleWords(v.style));
    const int today = TodayCell(v, look);
    for (int row = 0; row < 7; ++row) {
        const size_t line = out.size();
        t.Put(kWeekdayHeads[row]);
        for (int i = row; i < 37; i += 7) {
            const QString& number = v.cells[i];
            // A fast day's sign stands in the last blank before its number.
            const size_t blanks = number.size() < 4 ? size_t(4 - number.size()) : 0;
            auto lead = [&] {
                if (blanks == 0) return;
                out.append(blanks - 1, ' ');
                out += v.fast[i] ? '+' : ' ';
            };
            if (i == today && !number.isEmpty()) {
                // The blanks before the number, as Cell has them.
                if (number.size() <= 4) lead();
                else t.Put(number);
                out += kReverse;
                t.Put(number);
                out += kReverseOff;
            } else {
                lead();
                t.Put(number);
            }
            out += v.red[i] ? '*' : ' ';
        }
        // The head of the line is never blank: only its end is trimmed.
        TrimEnd(out, line);
        out += '\n';
    }
    t.Line(u"(* — красный день; + — постный день)");
    t.Put(u"Новолуние: ");
    t.Joined(v.newMoon);
    t.Put(u"; полнолуние: ");
    t.Joined(v.fullMoon);
    out += '\n';
    t.Line(PaschaWords(v.paschaOrthodox, v.paschaCatholic));
}

void TextWriter::Append(std::string& out, const DayView& v)
{
    TextOut t{out, utf8_};
    // The day in the style shown, then the same day in the other one.
    const YearMonthDay& other = v.style == Style::Julian ? v.gregorian : v.julianDate;
    QString otherWords = QString::number(other.day) + u' ' + GenitiveMonth(other.month);
    if (other.year != v.shown.year) otherWords += u' ' + YearWords(other.year);
    QString head = QStringLiteral(u"%1 %2 %3, %4 (%5 %6)")
                       .arg(v.day, GenitiveMonth(v.shown.month), YearWords(v.shown.year), v.weekday.toLower(),
                            v.style == Style::Julian ? QStringLiteral(u"по новому стилю") : QStringLiteral(u"по старому стилю"),
                            otherWords);
    if (v.red) head += QStringLiteral(u" — красный день");
    t.Line(head);

    constexpr const char16_t* quarters[] = {u"первая четверть", u"вторая четверть", u"третья четверть",
                                               u"четвертая четверть"};
    const std::optional<int> q = MoonQuarter(v.moonCaption);
    const QString phase = q && *q > 0 ? QString::fromUtf16(quarters[*q - 1]) : v.moonCaption.toLower();
    t.Line(QStringLiteral(u"Луна: %1, %2-й день").arg(phase).arg(v.moonAge));

    const SunReading sun = SunOfLines(v.sunRise, v.sunSet, v.dayLength);
    if (sun.polar == QLatin1String("day")) t.Line(QStringLiteral(u"Солнце: полярный день"));
    else if (sun.polar == QLatin1String("night")) t.Line(QStringLiteral(u"Солнце: полярная ночь"));
    else if (sun.rise && sun.set && sun.length)
        t.Line(QStringLiteral(u"Солнце: восход %1, заход %2, долгота дня %3")
                         .arg(Clock(*sun.rise), Clock(*sun.set), Clock(*sun.length)));

    t.Section(QStringLiteral(u"Седмица"), TextLines(v.week));
    t.Section(QStringLiteral(u"Праздники"), TextLines(v.feastsSaints.left(v.feastsLength)));
    t.Section(QStringLiteral(u"Память святых"), TextLines(v.feastsSaints.mid(v.feastsLength)));
    t.Section(QStringLiteral(u"Пост, период"), TextLines(v.fasts));
    t.Section(QStringLiteral(u"Пища"), TextLines(v.fasting));
    t.Section(QStringLiteral(u"Праздник дня"), TextLines(v.movableHoliday) + TextLines(v.fixedHoliday));
    t.Section(QStringLiteral(u"Восточный календарь"), EasternLines(v.eastern));
}

void TextWriter::Append(std::string& out, const YearView& v)
{
    TextOut t{out, utf8_};
    t.Line(QStringLiteral(u"%1, %2").arg(YearWords(v.year), StyleWords(v.style)));
    t.Section(QStringLiteral(u"Восточный календарь"), EasternLines(v.eastern));
    t.Line(PaschaWords(v.paschaOrthodox, v.paschaCatholic));
}

void TextWriter::AppendGrid(std::string& out, const YearView& y, const std::array<MonthView, 12>& months, const TextLook& look)
{
    TextOut t{out, utf8_};
    constexpr int kWidth = 7 * 3;  // a day is two digits and a mark
    auto centred = [](const QString& s, int width) {
        const int left = std::max(0, int(width - s.size()) / 2);
        return QString(left, u' ') + s + QString(std::max(0, int(width - s.size()) - left), u' ');
    };
    auto put = [&](QString line) {
        while (line.endsWith(u' ')) line.chop(1);
        t.RawLine(line);  // today's reverse video; the names are the program's own
    };
    put(centred(QStringLiteral(u"%1, %2").arg(YearWords(y.year), StyleWords(y.style)), 3 * kWidth + 4));
    QStringList heads;
    for (const char16_t* h : kWeekdayHeads) heads << QString::fromUtf16(h);
    const QString weekHead = heads.join(u' ') + u' ';
    for (int first = 0; first < 12; first += 3) {
        put({});
        QStringList names;
        for (int m = first; m < first + 3; ++m) names << centred(months[m].monthName, kWidth);
        put(names.join(QStringLiteral("  ")));
        put(QStringList{weekHead, weekHead, weekHead}.join(QStringLiteral("  ")));
        int rows = 0;
        for (int m = first; m < first + 3; ++m)
            for (int i = 0; i < 37; ++i)
                if (!months[m].cells[i].isEmpty()) rows = std::max(rows, i / 7 + 1);
        for (int row = 0; row < rows; ++row) {
            QStringList blocks;
            for (int m = first; m < first + 3; ++m) {
                const MonthView& v = months[m];
                const int today = TodayCell(v, look);
                QString block;
                for (int i = row * 7; i < row * 7 + 7; ++i)
                    block += i < 37 ? Cell(v.cells[i], 2, i == today) + (v.red[i] ? u'*' : u' ') : QStringLiteral("   ");
                blocks << block;
            }
            put(blocks.join(QStringLiteral("  ")));
        }
    }
    put({});
    put(QStringLiteral(u"(* — красный день)"));
}

void TextWriter::Append(std::string& out, const SunView& v)
{
    TextOut t{out, utf8_};
    const Place& p = v.place;
    const QString lat = p.latDeg < 0 ? Degrees(-p.latDeg, p.latMin) + QStringLiteral(u" ю. ш.")
                                     : Degrees(p.latDeg, p.latMin) + QStringLiteral(u" с. ш.");
    const QString lon = Degrees(p.lonDeg, p.lonMin) + (p.west ? QStringLiteral(u" з. д.") : QStringLiteral(u" в. д."));
    if (TimesByZone(p)) {
        t.Line(QStringLiteral(u"Восход и заход солнца, %1 г.: %2, %3, по часам пояса %4 (база часовых поясов)")
                      .arg(v.year)
                      .arg(lat, lon, QString::fromLatin1(p.tz)));
    } else {
        t.Line(QStringLiteral(u"Восход и заход солнца, %1 г.: %2, %3, пояс %4, летнее время %5")
                      .arg(v.year)
                      .arg(lat, lon)
                      .arg(p.zone)
                      .arg(p.summerTime ? QStringLiteral(u"да") : QStringLiteral(u"нет")));
        // A zone the database does not know gives way to the zone number and the summer rule.
        if (!p.tz.isEmpty())
            t.Line(QStringLiteral(u"(пояса %1 нет в базе часовых поясов: время по номеру пояса)")
                          .arg(QString::fromLatin1(p.tz)));
    }
    t.Line(QStringLiteral(u"%1  %2  %3").arg(QStringLiteral(u"Дата"), -10).arg(QStringLiteral(u"Восход"), 8)
                     .arg(QStringLiteral(u"Заход"), 8).trimmed());
    const int64_t jan1 = DayNumber(v.year, 1, 1);
    for (int i = 0; i < int(v.entries.size()); ++i) {
        const DateValue day = double(jan1 + i - 10);
        // The table reaches into the years on either side; those days only when asked for.
        if (!v.all && YearOf(day) != v.year) continue;
        t.Line(QStringLiteral("%1  %2  %3")
                      .arg(DottedDate({YearOf(day), MonthOf(day), DayOf(day)}))
                      .arg(SunWords(v.entries[i], v.entries[i].rise), 8)
                      .arg(SunWords(v.entries[i], v.entries[i].set), 8));
    }
}

void TextWriter::Append(std::string& out, const SearchView& v)
{
    TextOut t{out, utf8_};
    // One pass: a "%1" in the text typed is not a place for what follows.
    t.Line(QStringLiteral(u"Поиск «%1» %2, %3 год, %4")
                  .arg(v.text,
                       v.holidays ? QStringLiteral(u"в праздниках дня") : QStringLiteral(u"в православном календаре"),
                       QString::number(v.year), StyleWords(v.style)));
    if (v.hits.empty()) t.Line(QStringLiteral(u"ничего не найдено"));
    // "6 декабря 2002 г., пятница: Свт. Николая, архиеп. Мир Ликийских, чудотворца"
    for (const SearchView::Hit& h : v.hits)
        t.Line(QString::number(h.shown.day) + u' ' + GenitiveMonth(h.shown.month) + u' ' + YearWords(h.shown.year) +
                         QStringLiteral(", ") + h.weekdayName.toLower() + QStringLiteral(": ") + h.line);
}
