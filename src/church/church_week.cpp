/*
 * Names the church week, the tone and the fasting of a day from its distance in days to Pascha.
 * ChurchWeekLinesOf turns a day number into a Julian date, a weekday (1 Monday to 7 Sunday) and
 * the Paschas of that Julian year and the one before; WeekOf and FastingOf work from these alone.
 * Weekday and distance have to agree: a distance divisible by 7 is a Sunday, and the week numbers
 * count on it.
 */
#include "church/church_week.h"

#include <QStringBuilder>
#include <optional>
#include <utility>

#include "church/pascha.h"
#include "core/number_text.h"
#include "core/style_shift.h"

namespace {

// Julian day number of a Julian calendar date.
int64_t Jdn(const YearMonthDay& j)
{
    // Years run from March, so that a leap day ends them: January has a = 1 and is month m = 10 of
    // the year before, March is m = 0. (153 * m + 2) / 5 is the days in the months passed: 31 for
    // m = 1, 61 for m = 2.
    const int64_t a = (14 - j.month) / 12, y = j.year + 4800 - a, m = j.month + 12 * a - 3;
    return j.day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
}


int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// A number as QString::number writes it, for a text being put together: no string of its own.
struct Digits {
    explicit Digits(int64_t n) : at(DecimalInto(digits, int(n))) {}
    // Points into this object, so a temporary Digits serves only within the expression that builds
    // the string.
    QStringView View() const { return QStringView(digits + at, 12 - at); }
    char16_t digits[12];
    int at;
};


// The tone of the week holding day k (days from Pascha), or 0. thomasBefore: days from
// Pascha to the Thomas Sunday of the year before (negative).
int ToneOf(int64_t k, int64_t thomasBefore)
{
    if (k >= -13 && k <= 6) return 0;
    // Tone 1 begins on Thomas Sunday, k = 7, and the eight tones go round: k = 14 gives 2, k = 63
    // gives 8 % 8 + 1 = 1. Days before -13 still count from the Thomas Sunday of the year before.
    const int64_t sundays = FloorDiv(k >= 7 ? k - 7 : k - thomasBefore, 7);
    return int(sundays % 8) + 1;
}

// The week texts are built with % (one allocation each): a long range writes several a day.
QString LentSunday(int64_t n)
{
    // n must be 1 to 5. The sixth Sunday, k = -7, is answered before this is called.
    static const char16_t* const names[] = {u"Торжество Православия", u"свт. Григория Паламы", u"Крестопоклонная",
                                            u"прп. Иоанна Лествичника", u"прп. Марии Египетской"};
    return QStringLiteral(u"Неделя ") % Digits(n).View() % QStringLiteral(u"-я Великого поста, ")
           % QStringView(names[n - 1]);
}

// The week of day k counted from its own Pascha, where that is from the weeks before Lent
// through Pentecost (k from -70 to 49).
QString WeekFromPascha(int64_t k, bool sunday)
{
    if (k == 0) return {};
    if (k >= 1 && k <= 6) return QStringLiteral(u"Светлая седмица");
    if (k > 0) {
        const int64_t n = k / 7 + 1;
        return (sunday ? QStringLiteral(u"Неделя ") : QStringLiteral(u"Седмица ")) % Digits(n).View()
               % QStringLiteral(u"-я по Пасхе");
    }
    if (k >= -6) return QStringLiteral(u"Страстная седмица");
    if (k == -7) return QStringLiteral(u"Неделя ваий, Вход Господень в Иерусалим");
    if (k >= -48) {
        // A Lenten week ends with its Sunday: Monday -48 gives 1 / 7 + 1 = 1, Sunday -42 gives 7 /
        // 7 = 1, Monday -41 gives 2.
        const int64_t n = (k + 49) / 7 + (sunday ? 0 : 1);
        return sunday ? LentSunday(n)
                      : QString(QStringLiteral(u"Седмица ") % Digits(n).View() % QStringLiteral(u"-я Великого поста"));
    }
    switch (k) {
    case -49: return QStringLiteral(u"Неделя сыропустная, воспоминание Адамова изгнания");
    case -56: return QStringLiteral(u"Неделя мясопустная, о Страшном Суде");
    case -63: return QStringLiteral(u"Неделя о блудном сыне");
    case -70: return QStringLiteral(u"Неделя о мытаре и фарисее");
    }
    if (k > -56) return QStringLiteral(u"Сырная седмица");
    if (k > -63) return QStringLiteral(u"Седмица мясопустная");
    return QStringLiteral(u"Седмица о мытаре и фарисее");
}

QString WeekAfterPentecost(int64_t k, bool sunday)
{
    // Again the Sunday closes its week: Monday 50 and Sunday 56 both give 1, Monday 57 gives 2.
    const int64_t n = FloorDiv(k - 49, 7) + (sunday ? 0 : 1);
    return (sunday ? QStringLiteral(u"Неделя ") : QStringLiteral(u"Седмица ")) % Digits(n).View()
           % QStringLiteral(u"-я по Пятидесятнице");
}

const char16_t* FoodText(Food f)
{
    switch (f) {
    case Food::None: return u"поста нет";
    case Food::NoMeat: return u"исключается мясо";
    case Food::Fish: return u"разрешается рыба";
    case Food::Caviar: return u"разрешается рыбная икра";
    case Food::Oil: return u"пища с растительным маслом";
    case Food::HotNoOil: return u"горячая пища без масла";
    case Food::Dry: return u"сухоядение";
    case Food::Total: return u"полное воздержание от пищи";
    }
    return u"";
}

// The week of a long fast kept as the weeks of Great Lent are.
Food AsLentWeek(int weekday)
{
    switch (weekday) {
    case 1: case 3: case 5: return Food::Dry;
    case 2: case 4: return Food::HotNoOil;
    default: return Food::Oil;
    }
}

Fasting Fast(const char16_t* name, Food food, bool longFast, const QString& text = {})
{
    const QStringView sep = longFast ? QStringView(u": ") : QStringView(u" — ");
    return {true, food, QStringView(name) % sep % (text.isEmpty() ? QStringView(FoodText(food)) : QStringView(text))};
}

Fasting NoFast(const char16_t* name, Food food)
{
    return {false, food, QStringView(name) % QStringView(u" — ") % QStringView(FoodText(food))};
}

}  // namespace

ChurchWeek WeekOf(YearMonthDay day, int weekday, YearMonthDay pascha, YearMonthDay paschaBefore)
{
    const int64_t n = Jdn(day), p = Jdn(pascha), before = Jdn(paschaBefore);
    const int64_t k = n - p;
    const bool sunday = weekday == 7;
    ChurchWeek w;
    // Passes the Thomas Sunday of the year before, counted from this Pascha. With the two Paschas
    // 350 days apart it is -343, and k = -14 gives (-14 + 343) / 7 = 47, so tone 8.
    w.tone = ToneOf(k, before + 7 - p);
    // Days before -70 still belong to the weeks after last year's Pentecost, so they are counted
    // from the Pascha before.
    if (k >= -70 && k <= 49) w.text = WeekFromPascha(k, sunday);
    else if (k > 49) w.text = WeekAfterPentecost(k, sunday);
    else w.text = WeekAfterPentecost(n - before, sunday);
    if (w.text.isEmpty()) w.tone = 0;
    return w;
}

Fasting FastingOf(YearMonthDay day, int weekday, YearMonthDay pascha)
{
    // The first rule that matches returns, so the order ranks them: fast-free days and weeks go
    // before the long fasts, and those before the plain Wednesdays and Fridays.
    const int m = day.month, d = day.day;
    const int64_t n = Jdn(day), k = n - Jdn(pascha);
    const bool wedFri = weekday == 3 || weekday == 5;
    auto on = [&](int mm, int dd) { return m == mm && d == dd; };
    auto dayOf = [&](int mm, int dd) { return Jdn({day.year, mm, dd}); };

    // Christmastide, the Nativity itself included.
    if ((m == 12 && d >= 25) || (m == 1 && d <= 4)) return NoFast(u"Святки", Food::None);
    if (on(1, 6)) return wedFri ? Fasting{false, Food::None, QStringLiteral(u"Поста нет")} : Fasting{};
    if (on(1, 5)) return Fast(u"Постный день", Food::Oil, false);
    if ((k >= -69 && k <= -64) || (k >= 1 && k <= 6) || (k >= 50 && k <= 55))
        return NoFast(u"Сплошная седмица", Food::None);
    if (k >= -55 && k <= -49) return NoFast(u"Сырная седмица", Food::NoMeat);

    if (k >= -48 && k <= -1) {
        const bool holyWeek = k >= -6;
        // The weekday's rule is a default. 25 March is tested first and overrides the special
        // days, k = -2 included; k = -48 has to come before k <= -44, which would take it too.
        Food f = AsLentWeek(weekday);
        if (on(3, 25)) f = holyWeek ? Food::Oil : Food::Fish;
        else if (k == -48) f = Food::Total;
        else if (k <= -44) f = Food::Dry;
        else if (k == -8) f = Food::Caviar;
        else if (k == -7) f = Food::Fish;
        else if (k == -3) f = Food::Oil;
        else if (k == -2)
            return Fast(u"Великий пост", Food::Total, true, QStringLiteral(u"воздержание от пищи до выноса Плащаницы"));
        else if (holyWeek) f = Food::Dry;
        return Fast(u"Великий пост", f, true);
    }
    // Begins on the second Monday after Pentecost, so its length hangs on Pascha: from 25 April,
    // the latest Julian date, k = 57 is 21 June and 8 days remain.
    if (k >= 57 && n <= dayOf(6, 28)) {
        Food f = weekday == 1 ? Food::HotNoOil : wedFri ? Food::Dry : Food::Fish;
        if (on(6, 24)) f = Food::Fish;
        return Fast(u"Петров пост", f, true);
    }
    if (m == 8 && d <= 14) return Fast(u"Успенский пост", d == 6 ? Food::Fish : AsLentWeek(weekday), true);
    if ((m == 11 && d >= 15) || (m == 12 && d <= 24)) {
        Food f;
        // 24 December and then the days from 20 December are settled first; only earlier days
        // reach the two feasts and the milder weekday rules.
        if (d == 24 && m == 12) f = Food::Oil;
        else if (m == 12 && d >= 20) f = AsLentWeek(weekday);
        else if (on(11, 21) || on(12, 6)) f = Food::Fish;
        else if (weekday == 1 || wedFri) f = Food::HotNoOil;
        else if (weekday == 2 || weekday == 4) f = Food::Oil;
        else f = Food::Fish;
        return Fast(u"Рождественский пост", f, true);
    }
    if (on(8, 29) || on(9, 14)) return Fast(u"Постный день", Food::Oil, false);
    if (!wedFri) return {};

    static const int greatFeasts[][2] = {{2, 2}, {6, 29}, {8, 15}, {9, 8}, {9, 26}, {10, 1}};
    for (const auto& g : greatFeasts)
        if (on(g[0], g[1])) return Fast(u"Постный день", Food::Fish, false);
    // Only Wednesdays and Fridays come this far. Those between Pascha and Pentecost, and those
    // before the Sunday k = -56, allow fish; the rest of the year does not.
    if (k <= -57 || (k >= 7 && k <= 48)) return Fast(u"Постный день", Food::Fish, false);
    return Fast(u"Постный день", Food::HotNoOil, false);
}

const char* FoodKey(Food food)
{
    switch (food) {
    case Food::None: return "none";
    case Food::NoMeat: return "no-meat";
    case Food::Fish: return "fish";
    case Food::Caviar: return "caviar";
    case Food::Oil: return "oil";
    case Food::HotNoOil: return "hot-no-oil";
    case Food::Dry: return "dry";
    case Food::Total: return "total";
    }
    return "none";
}

QString WeekLine(const ChurchWeek& week)
{
    if (week.text.isEmpty() || week.tone == 0) return week.text;
    return week.text % QStringLiteral(u", глас ") % Digits(week.tone).View();
}

ChurchWeekLines ChurchWeekLinesOf(int64_t dayNumber)
{
    const YearMonthDay j = JulianCivilOf(dayNumber);
    // % keeps the sign of a negative day number, so 7 is added before the second %: day -1 gives
    // 6, then 11 % 7 + 1 = 5, a Friday.
    const int weekday = int(((dayNumber % 7 + 7) % 7 + 5) % 7) + 1;  // day 0 was a Saturday
    const YearMonthDay p = JulianPaschaOf(j.year);
    return {WeekOf(j, weekday, p, JulianPaschaOf(j.year - 1)), FastingOf(j, weekday, p)};
}

// ChurchDayCache uses this too, so the kept and the direct answer go by the same day number.
int64_t TrueDayNumberOf(double day, int32_t displayedYear) { return TrueDayNumber(FieldsOf(day), displayedYear); }

ChurchWeekLines ChurchWeekLinesOfDay(double day, int32_t displayedYear)
{
    return ChurchWeekLinesOf(TrueDayNumberOf(day, displayedYear));
}
