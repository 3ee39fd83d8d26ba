#include "church/church_texts.h"

#include <QList>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <cmath>

#include "church/menology.h"
#include "church/pascha.h"
#include "core/calendar_state.h"
#include "core/style_shift.h"

namespace {

constexpr QChar kCr = u'\r';

// The lines of one entry; unused places stay null.
using Texts = std::array<const char16_t*, 3>;

struct FixedFeast {
    int month, day;
    Texts lines;
};

// Months and days of the Julian calendar.
const FixedFeast kFixedFeasts[] = {
    {1, 1, {u"ОБРЕЗАНИЕ ГОСПОДНЕ"}},
    {1, 5, {u"Н а в е ч е р и е  Б о г о я в л е н и я", u"(Крещенский сочельник)"}},
    {1, 6, {u"СВЯТОЕ БОГОЯВЛЕНИЕ, КРЕЩЕНИЕ ГОСПОДНЕ"}},
    {1, 7, {u"Попразднство Богоявления"}},
    {1, 14, {u"Отдание праздника Богоявления"}},
    {2, 1, {u"Предпразднство Сретения Господня"}},
    {2, 2, {u"СРЕТЕНИЕ ГОСПОДА НАШЕГО ИИСУСА ХРИСТА"}},
    {2, 3, {u"Попразднство Сретения Господня"}},
    {2, 9, {u"Отдание праздника Сретения Господня"}},
    {3, 24, {u"Предпразднство Благовещения Пресвятой Богородицы"}},
    {3, 25, {u"БЛАГОВЕЩЕНИЕ ПРЕСВЯТОЙ БОГОРОДИЦЫ"}},
    {5, 7, {u"Воспоминание явления на небе знамения Креста Господня в Иерусалиме"}},
    {6, 24, {u"Рождество честного славного Пророка, Предтечи и Крестителя Господня Иоанна", u"(КУПАЛА)"}},
    {6, 29, {u"СЛАВНЫХ И ВСЕХВАЛЬНЫХ ПЕРВОВЕРХОВНЫХ АПОСТОЛОВ ПЕТРА И ПАВЛА"}},
    {6, 30, {u"Собор славных и всехвальных 12 апостолов"}},
    {7, 31, {u"Предпразднство Происхождения Честных Древ"}},
    {8, 1, {u"Происхождение (изнесение) Честных Древ Животворящего креста Господня", u"Празднество Всемилостивому Спасу и Пресвятой Богородице", u"(Медовый спас)"}},
    {8, 5, {u"Предпразднство Преображения Господня"}},
    {8, 6, {u"ПРЕОБРАЖЕНИЕ ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА", u"После литургии освящение плодов", u"(Яблочный спас)"}},
    {8, 13, {u"Отдание праздника Преображения Господня"}},
    {8, 15, {u"УСПЕНИЕ ПРЕСВЯТОЙ ВЛАДЫЧИЦЫ НАШЕЙ БОГОРОДИЦЫ И ПРИСНОДЕВЫ МАРИИ"}},
    {8, 16, {u"Перенесение из Едессы в Константинополь Нерукотворного Образа Господня", u"(Хлебный спас)", u"Попразднство Успения Пресвятой Богородицы"}},
    {8, 23, {u"Отдание праздника Успения Пресвятой Богородицы"}},
    {8, 29, {u"Усекновение главы Пророка, Предтечи и Крестителя Господня Иоанна"}},
    {8, 31, {u"Положение Честного Пояса Пресвятой Богородицы"}},
    {9, 1, {u"Церковное новолетие — начало индикта"}},
    {9, 6, {u"Воспоминание чуда Архистратига Михаила, бывшего в Хонех (Колоссах)"}},
    {9, 7, {u"Предпразднство Рождества Пресвятой Богородицы"}},
    {9, 8, {u"РОЖДЕСТВО ПРЕСВЯТОЙ БОГОРОДИЦЫ"}},
    {9, 9, {u"Попразднство Рождества Пресвятой Богородицы"}},
    {9, 12, {u"Отдание праздника Рождества Пресвятой Богородицы"}},
    {9, 13, {u"Память Обновления (освящения) храма Воскресения Христова в Иерусалиме (Воскресение словущее)", u"Предпразднство Воздвижения Честного и Животворящего Креста Господня"}},
    {9, 14, {u"ВОЗДВИЖЕНИЕ ЧЕСТНОГО И ЖИВОТВОРЯЩЕГО КРЕСТА ГОСПОДНЯ"}},
    {9, 21, {u"Отдание праздника Воздвижения Честного и Животворящего Креста Господня"}},
    {10, 1, {u"ПОКРОВ ПРЕСВЯТОЙ БОГОРОДИЦЫ"}},
    {11, 20, {u"Предпразднство Введения во храм Пресвятой Богородицы"}},
    {11, 21, {u"ВВЕДЕНИЕ ВО ХРАМ ПРЕСВЯТОЙ ВЛАДЫЧИЦЫ НАШЕЙ БОГОРОДИЦЫ И ПРИСНОДЕВЫ МАРИИ"}},
    {11, 25, {u"Отдание праздника Введения во храм Пресвятой Богородицы"}},
    {12, 9, {u"Зачатие прав. Анною Пресвятой Богородицы"}},
    {12, 20, {u"Предпразднество Рождества Христова"}},
    {12, 24, {u"Н а в е ч е р и е  Р о ж д е с т в а  Х р и с т о в а", u"(Рождественский сочельник)"}},
    {12, 25, {u"РОЖДЕСТВО ГОСПОДА БОГА И СПАСА НАШЕГО ИИСУСА ХРИСТА"}},
    {12, 26, {u"Попразднство Рождества Христова", u"Собор Пресвятой Богородицы"}},
    {12, 31, {u"Отдание праздника Рождества Христова"}},
};

enum class Placed { After, Before };  // behind the fixed feast's lines, or in front of them

struct MovableFeast {
    int from, to;  // days from Pascha, both included
    Placed placed;
    Texts lines;
};

// Tried in this order; the first match ends the search.
const MovableFeast kMovableFeasts[] = {
    {-57, -57, Placed::After, {u"Вселенская родительская суббота"}},
    {-49, -49, Placed::After, {u"Прощеное воскресенье"}},
    {-42, -42, Placed::After, {u"Торжество православия"}},
    {-36, -36, Placed::After, {u"Поминовение усопших"}},
    {-29, -29, Placed::After, {u"Поминовение усопших"}},
    {-22, -22, Placed::After, {u"Поминовение усопших"}},
    {-15, -15, Placed::After, {u"Похвала Пресвятой Богородицы (Суббота Акафиста)"}},
    {-8, -8, Placed::After, {u"Лазарева суббота"}},
    {-7, -7, Placed::After, {u"ВХОД ГОСПОДЕНЬ В ИЕРУСАЛИМ", u"(Вербное воскресенье)"}},
    {-6, -6, Placed::Before, {u"Страстная седмица. Великий понедельник"}},
    {-5, -5, Placed::Before, {u"Великий вторник"}},
    {-4, -4, Placed::Before, {u"Великая среда"}},
    {-3, -3, Placed::Before, {u"Великий четверток"}},
    {-2, -2, Placed::Before, {u"Великий пяток", u"(Страстная пятница)"}},
    {-1, -1, Placed::Before, {u"Великая суббота"}},
    {0, 0, Placed::Before, {u"СВЕТЛОЕ ХРИСТОВО ВОСКРЕСЕНИЕ ПАСХА"}},
    {1, 6, Placed::Before, {u"Светлая седмица"}},
    {7, 7, Placed::Before, {u"АНТИПАСХА"}},
    {9, 9, Placed::Before, {u"РАДОНИЦА"}},
    {14, 14, Placed::Before, {u"Святых жен-мироносиц"}},
    {24, 24, Placed::After, {u"Преполовение Пятидесятницы"}},
    {31, 31, Placed::After, {u"Отдание праздника Преполовения Пятидесятницы"}},
    {38, 38, Placed::After, {u"Отдание праздника Пасхи"}},
    {39, 39, Placed::Before, {u"ВОЗНЕСЕНИЕ ГОСПОДНЕ"}},
    {47, 47, Placed::After, {u"Отдание праздника Вознесения Господня"}},
    {48, 48, Placed::Before, {u"ТРОИЦКАЯ РОДИТЕЛЬСКАЯ СУББОТА", u"Поминовение усопших"}},
    {49, 49, Placed::Before, {u"ДЕНЬ СВЯТОЙ ТРОИЦЫ", u"ПЯТИДЕСЯТНИЦА"}},
    {50, 50, Placed::Before, {u"ДЕНЬ СВЯТОГО ДУХА"}},
    {55, 55, Placed::Before, {u"Отдание праздника Пятидесятницы"}},
    {56, 56, Placed::Before, {u"ВСЕХ СВЯТЫХ"}},
    {63, 63, Placed::Before, {u"Всех святых в Земле Российской просиявших"}},
};

struct FixedFast {
    int month, from, to;
    Texts lines;
};

const FixedFast kFixedFasts[] = {
    {1, 1, 3, {u"Рождественские Святки"}},
    {1, 4, 4, {u"Окончание Рождественских Святок"}},
    {1, 5, 5, {u"Строгий пост"}},
    {1, 6, 6, {u"Великое освящение воды"}},
    {7, 31, 31, {u"Заговенье на Успенский пост"}},
    {8, 1, 14, {u"Успенский пост"}},
    {8, 29, 29, {u"Строгий пост"}},
    {9, 14, 14, {u"Строгий пост"}},
    {11, 14, 14, {u"Заговенье на Рождественский пост"}},
    {11, 15, 30, {u"Рождественский пост"}},
    {12, 1, 23, {u"Рождественский пост"}},
    {12, 24, 24, {u"Строгий пост"}},
    {12, 25, 30, {u"Рождественские Святки"}},
    {12, 31, 31, {u"Рождественские Святки", u"Васильев вечер"}},
};

constexpr int kToPetrovEnd = 1000;  // the row runs to 28 June of the Julian calendar, the eve of the feast

struct MovableFast {
    int from, to;
    Texts lines;
};

const MovableFast kMovableFasts[] = {
    {-70, -70, {u"Неделя о мытаре и фарисее"}},
    {-63, -63, {u"Неделя о блудном сыне"}},
    {-56, -56, {u"Неделя Мясопустная", u"(Масленая)"}},
    {-55, -50, {u"Масленица"}},
    {-49, -49, {u"Сыропустная неделя", u"Заговенье на Великий пост"}},
    {-48, -7, {u"Великий пост"}},
    {-6, -3, {u"Пост в честь страданий Спасителя"}},
    {-2, -2, {u"Вынос плащаницы", u"Строгий пост"}},
    {-1, -1, {u"Строгий пост"}},
    {6, 6, {u"Раздача артоса"}},
    {24, 24, {u"Малое освящение воды", u"Поминовение усопших воинов"}},
    {56, 56, {u"Заговенье на Петров пост"}},
    {57, kToPetrovEnd, {u"Петров пост"}},
};

struct Lenten {
    int offset;
    const char16_t* entry;
};

const Lenten kLenten[] = {
    {-35, u"Память свт. Григория Паламы"},
    {-21, u"Память прп. Иоанна Лествичника"},
    {-17, u"Стояние Св. Марии Египетской"},
};

// Every line followed by a carriage return.
QString Lines(const Texts& lines)
{
    QString s;
    for (const char16_t* l : lines) {
        if (!l) break;
        s += QString::fromUtf16(l);
        s += kCr;
    }
    return s;
}

// Lines separated by a carriage return, none after the last.
QString Joined(const Texts& lines)
{
    QString s;
    for (const char16_t* l : lines) {
        if (!l) break;
        if (!s.isEmpty()) s += kCr;
        s += QString::fromUtf16(l);
    }
    return s;
}

int64_t Whole(DateValue d) { return int64_t(std::floor(d)); }

const QString& FixedFeastText(int month, int day)
{
    static const std::array<QString, 13 * 32> table = [] {
        std::array<QString, 13 * 32> t;
        for (const FixedFeast& f : kFixedFeasts) t[f.month * 32 + f.day] = Lines(f.lines);
        return t;
    }();
    return table[month * 32 + day];
}

// The Saturday on or before a Julian month and day of the year, by the weekday of the true
// day (the years 30..99 are stored 1900 years on, where the weekdays differ); then read in the
// frame of the day, moved like it.
DateValue SaturdayOnOrBefore(int year, int month, int day, int yearsMoved)
{
    const int w = WeekdayOf(DateValue(DayNumber(year, month, day) + JulianLag(year)));
    return MakeDate(year + yearsMoved, month, day - (w + 1) % 7);
}

}  // namespace

QString FeastOf(DateValue day, DateValue pascha, int year, int yearsMoved)
{
    const QString fixed = FixedFeastText(MonthOf(day), DayOf(day));
    const int64_t k = Whole(day) - Whole(pascha);
    for (const MovableFeast& m : kMovableFeasts) {
        if (k < m.from || k > m.to) continue;
        return m.placed == Placed::After ? fixed + Lines(m.lines) : Lines(m.lines) + fixed;
    }
    static const QString beforeExaltation = QStringLiteral(u"Суббота перед Воздвижением") + kCr;
    static const QString dimitry = Lines({u"Димитриевская родительская суббота", u"(ДЗЯДЫ)"});
    // Both Saturdays fall strictly before their feasts, the Exaltation and St Demetrius.
    if (Whole(SaturdayOnOrBefore(year, 9, 13, yearsMoved)) == Whole(day)) return fixed + beforeExaltation;
    DateValue dimitrySaturday = SaturdayOnOrBefore(year, 10, 25, yearsMoved);
    // A memorial Saturday never falls on the feast of the Kazan icon: it goes a week earlier.
    if (DayOf(dimitrySaturday) == 22) dimitrySaturday = AddDays(dimitrySaturday, -7);
    if (Whole(dimitrySaturday) == Whole(day)) return dimitry + fixed;
    return fixed;
}

QString FastOf(DateValue day, DateValue pascha, int year, int yearsMoved)
{
    const int month = MonthOf(day), dd = DayOf(day);
    QString result;
    for (const FixedFast& f : kFixedFasts)
        if (f.month == month && dd >= f.from && dd <= f.to) {
            result = Lines(f.lines);
            break;
        }
    const int64_t k = Whole(day) - Whole(pascha);
    const int64_t petrovEnd = Whole(MakeDate(year + yearsMoved, 6, 28)) - Whole(pascha);
    for (const MovableFast& m : kMovableFasts) {
        const int64_t to = m.to == kToPetrovEnd ? petrovEnd : m.to;
        if (k >= m.from && k <= to) return result + Joined(m.lines);
    }
    return result;
}

QString SaintsOf(DateValue day, DateValue pascha)
{
    const int y = YearOf(day), m = MonthOf(day), d = DayOf(day);
    QString t = MenologyRow(m, d);
    if (m == 2 && d == 28 && y % 4 != 0) t += kCr + MenologyRow(2, 29);
    const int64_t k = Whole(day) - Whole(pascha);
    for (const Lenten& l : kLenten)
        if (k == l.offset) return QString::fromUtf16(l.entry) + kCr + t;
    return t;
}

namespace {

DateValue PaschaFor(const uint8_t& flag)
{
    const DateValue p = PaschaDate(False, True);
    return flag == 1 ? FourYearsOn(p) : p;
}

}  // namespace

QString FeastOfDay(DateValue d, const uint8_t& flag)
{
    return FeastOf(d, PaschaFor(flag), Calendar::CurYear, flag == 1 ? 4 : 0);
}

QString FastOfDay(DateValue d, const uint8_t& flag)
{
    return FastOf(d, PaschaFor(flag), Calendar::CurYear, flag == 1 ? 4 : 0);
}

QString SaintsOfDay(DateValue d, const uint8_t& flag) { return SaintsOf(d, PaschaFor(flag)); }

ChurchDayTexts ChurchTextsOf(DateValue j, bool moved)
{
    const uint8_t f = moved ? 1 : 0;
    return {FeastOfDay(j, f) + SaintsOfDay(j, f), FastOfDay(j, f)};
}

ChurchDayTexts ChurchTextsOfDay(DateValue g)
{
    const ChurchDayParts p = ChurchPartsOfDay(g);
    return {p.feasts + p.saints, p.fasts};
}

namespace {
ChurchDayParts PartsOfDay(DateValue g);
}

ChurchDayParts ChurchPartsOfDay(DateValue g)
{
    // The day view and the companion ask for the same day in turn: the last day is kept, with
    // the displayed year and the style that are all it reads besides.
    static struct {
        bool filled = false;
        DateValue g = 0;
        int32_t year = 0;
        Boolean style = False;
        ChurchDayParts parts;
    } last;
    if (last.filled && last.g == g && last.year == Calendar::CurYear && last.style == Calendar::GrigStyle)
        return last.parts;
    last = {true, g, Calendar::CurYear, Calendar::GrigStyle, PartsOfDay(g)};
    return last.parts;
}

namespace {

ChurchDayParts PartsOfDay(DateValue g)
{
    // The day view's century flag: the year of the day as the style shows it.
    DateValue copy = g;
    const int y = YearOf(AddDays(g, -StyleShift(False, copy)));
    const bool moved = y % 100 == 0 && y % 400 != 0;
    DateValue j = JulianOf(moved ? FourYearsOn(g) : g);
    // In the old style a late December of the displayed year falls in the next Gregorian
    // January, whose month rule takes the lag of the year before: one day off after a
    // Gregorian common century year (Christmas would show on 24 December 1900).
    const int lag = JulianLag(Calendar::CurYear);
    if (!moved && !Calendar::GrigStyle && MonthOf(g) <= 2 && YearOf(g) > Calendar::CurYear
        && lag != JulianLag(Calendar::CurYear - 1))
        j = AddDays(g, -lag);
    // Early January of the years 100 and 200 falls in the Gregorian December before, whose
    // month rule takes the lag of the displayed year instead of the one before.
    if (!moved && !Calendar::GrigStyle && MonthOf(g) == 12 && YearOf(g) < Calendar::CurYear
        && lag != JulianLag(Calendar::CurYear - 1))
        j = AddDays(g, -JulianLag(Calendar::CurYear - 1));
    const uint8_t f = moved ? 1 : 0;
    return {FeastOfDay(j, f), SaintsOfDay(j, f), FastOfDay(j, f)};
}

}  // namespace

namespace {

// A line written with its letters spaced (one blank between letters, two between words), read
// as the words it spells, with the index in the caption of each character kept.
struct Unspaced {
    QString text;
    QList<qsizetype> at;
};

std::optional<Unspaced> UnspacedLine(const QString& caption, qsizetype begin, qsizetype end)
{
    Unspaced u;
    qsizetype i = begin;
    while (i < end) {
        if (caption[i] == u' ') return std::nullopt;
        u.text += caption[i];
        u.at << i;
        if (++i == end) break;
        if (caption[i] != u' ') return std::nullopt;  // two letters side by side: plain text
        if (i + 1 < end && caption[i + 1] == u' ') {
            u.text += u' ';
            u.at << i;
            ++i;
        }
        ++i;
        if (i == end) return std::nullopt;  // a trailing blank
    }
    if (u.text.size() < 3 || u.text.size() == end - begin) return std::nullopt;
    return u;
}

// [begin, end) of each line of a caption whose lines are separated by a lone carriage return.
QList<std::pair<qsizetype, qsizetype>> LinesOfCaption(const QString& caption)
{
    QList<std::pair<qsizetype, qsizetype>> lines;
    qsizetype b = 0;
    for (;;) {
        const qsizetype e = caption.indexOf(u'\r', b);
        lines.push_back({b, e < 0 ? caption.size() : e});
        if (e < 0) return lines;
        b = e + 1;
    }
}

}  // namespace

bool TextHolds(const QString& text, const QString& search)
{
    if (text.contains(search, Qt::CaseInsensitive)) return true;
    for (const auto& [b, e] : LinesOfCaption(text))
        if (const std::optional<Unspaced> u = UnspacedLine(text, b, e))
            if (u->text.contains(search, Qt::CaseInsensitive)) return true;
    return false;
}

QString MarkSearch(const QString& caption, const QString& search)
{
    qsizetype b = 0, e = search.size();
    while (b < e && search[b] == u' ') ++b;
    while (e > b && search[e - 1] == u' ') --e;
    if (b == e) return caption;
    // Marked spans [first, second) of the caption, as typed first.
    QList<std::pair<qsizetype, qsizetype>> marks;
    for (qsizetype from = 0;;) {
        const qsizetype p = caption.indexOf(search, from, Qt::CaseInsensitive);
        if (p < 0) break;
        marks.push_back({p, p + search.size()});
        from = p + search.size();
    }
    // A word typed without its letter spacing marks the spaced word as it is shown, on the
    // lines where the text as typed is not found.
    for (const auto& [lb, le] : LinesOfCaption(caption)) {
        bool marked = false;
        for (const auto& m : marks) marked = marked || (m.first < le && m.second > lb);
        if (marked) continue;
        const std::optional<Unspaced> u = UnspacedLine(caption, lb, le);
        if (!u) continue;
        for (qsizetype from = 0;;) {
            const qsizetype p = u->text.indexOf(search, from, Qt::CaseInsensitive);
            if (p < 0) break;
            marks.push_back({u->at[p], u->at[p + search.size() - 1] + 1});
            from = p + search.size();
        }
    }
    std::sort(marks.begin(), marks.end());
    QString t = caption;
    for (auto m = marks.crbegin(); m != marks.crend(); ++m) {
        t.insert(m->second, u'>');
        t.insert(m->first, u'<');
    }
    return t;
}
