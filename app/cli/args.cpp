/*
 * Turns the command line into an Invocation, or into a one-line Russian message when it cannot be
 * taken. ParseArguments calls Parse, which answers help and version first, then looks the command
 * up and either hands an export to ParseIcs or sorts the arguments into positionals and option
 * values before converting them. The two tables, kOptions and kCommands, drive both the
 * recognition and the lists shown in messages. The helpers return plain values and throw a Failure
 * on bad input, which ParseArguments turns into the error text. The calendar style has to be
 * settled before a date is read, because month lengths and the default year depend on it.
 */
#include "cli/args.h"

#include "cli/readings.h"
#include "cli/scan.h"
#include "core/datevalue.h"
#include "core/time_zone.h"
#include "core/version.h"

#include <QDate>
#include <tuple>

namespace {

// The messages and the usage text spell 3000 out, so a change here has to be made in those strings
// too.
constexpr int kMaxYear = 3000;

// One bit per command, at the position of its Command enumerator: Day is 1, so kDay is 2, and Ics
// is 7, so kIcs is 128. Parse and AllowedOptions rebuild the same bit as 1u << int(command), so
// reordering Command keeps working, but the enumerators must stay small enough for the shift.
enum Allow : unsigned {
    kDay = 1u << int(Command::Day),
    kMonth = 1u << int(Command::Month),
    kYear = 1u << int(Command::Year),
    kSun = 1u << int(Command::Sun),
    kSearch = 1u << int(Command::Search),
    kToday = 1u << int(Command::Today),
    kIcs = 1u << int(Command::Ics),
    kPlaced = kDay | kMonth | kSun | kToday,
    kCalendar = kDay | kMonth | kYear | kSun | kSearch | kToday,  // the commands that print to read
};

// One row per option, whichever commands take it. --holidays serves two: the export goes by its
// kind pointer, while search ignores the pointer and only looks at whether the option was given.
struct OptionSpec {
    const char* name;
    bool takesValue;
    unsigned commands;
    bool IcsOptions::*kind = nullptr;  // ics: the kind of events it asks for
};

// In the order the messages list them.
constexpr OptionSpec kOptions[] = {
    {"--all", false, kSun},
    {"--fasting", false, kIcs, &IcsOptions::fasting},
    {"--fasts", false, kIcs, &IcsOptions::fasts},
    {"--feasts", false, kIcs, &IcsOptions::feasts},
    {"--grid", false, kYear},
    {"--holidays", false, kSearch | kIcs, &IcsOptions::holidays},
    {"--json", false, kCalendar},
    {"--julian", false, kDay | kMonth | kYear | kSearch | kToday | kIcs},
    {"--lat", true, kPlaced},
    {"--lon", true, kPlaced},
    {"--moon", false, kIcs, &IcsOptions::moon},
    {"--no-color", false, kMonth | kYear},
    {"--saints", false, kIcs, &IcsOptions::saints},
    {"--summer", true, kPlaced},
    {"--to", true, kDay | kMonth | kYear | kIcs},
    {"--tz", true, kPlaced},
    {"--year", true, kSearch},
    {"--zone", true, kPlaced},
    {"-o", true, kIcs},
};

// The export's options are unknown to the commands that print to read, and theirs are extra
// arguments to the export: family is kIcs or kCalendar.
const OptionSpec* FindOption(const QString& name, unsigned family)
{
    // The family is tested with the name, so --feasts given to "day" comes back null and is
    // reported as unknown, while --grid given to "day" is found and reported as belonging to
    // another command.
    for (const OptionSpec& o : kOptions)
        if ((o.commands & family) && name == QLatin1String(o.name)) return &o;
    return nullptr;
}

// For the commands that print to read, positionals is an exact count: Parse refuses both fewer and
// more. An export does its own counting in ParseIcs.
struct CommandSpec {
    const char* name;
    Command command;
    int positionals;
    const char16_t* what;  // what the positionals are, for the message when they are missing
};

// In the order the messages list them.
constexpr CommandSpec kCommands[] = {
    {"day", Command::Day, 1, u"дата Г-М-Д или ДД.ММ.ГГГГ"},
    {"month", Command::Month, 2, u"год и месяц (2026 12 или декабрь 2026)"},
    {"year", Command::Year, 1, u"год"},
    {"sun", Command::Sun, 1, u"год"},
    {"search", Command::Search, 1, u"текст"},
    {"today", Command::Today, 0, u""},
    {"ics", Command::Ics, 1, u"год"},
    {"help", Command::Help, 0, u""},
};

// The match is exact and case-sensitive. Version has no row, since it is asked for by --version
// and not by a command word.
const CommandSpec* FindCommand(const QString& name)
{
    for (const CommandSpec& c : kCommands)
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

QString Quoted(const QString& s) { return QStringLiteral(u"«") + s + QStringLiteral(u"»"); }

// Carries the finished message from a helper up to ParseArguments, the one place that catches it.
// It does not derive from std::exception, so a helper called from elsewhere needs its own handler
// for this type.
struct Failure {
    QString message;
};

// Digits only, leading zeros allowed; a number too long to hold reads as out of every range.
int Number(const QString& text, const QString& what, const QString& allowed)
{
    // The multi-argument arg fills its markers in one pass, so a "%3" typed by the user is printed
    // as it stands instead of being replaced.
    if (!scan::Number(text))
        throw Failure{QStringLiteral(u"%1 %2 — не число: нужно %3").arg(what, Quoted(text), allowed)};
    // Stops before the last character, so "000" keeps one zero and reads as 0, and "0005" reads as
    // 5.
    qsizetype first = 0;
    while (first < text.size() - 1 && text[first] == u'0') ++first;
    // Nine digits fit an int; anything longer becomes 1000000000, which is above the callers'
    // limits. Their range check then gives the message, where an overflowing toInt would have
    // returned 0.
    return text.size() - first > 9 ? 1000000000 : text.mid(first).toInt();
}

QString YearRange(const QString& text) { return QStringLiteral(u"год %1 вне диапазона 1..3000").arg(Quoted(text)); }

// Takes "0050" as 50. "-5" gets the range message, while "-x" goes on to Number and is reported as
// not a number.
int Year(const QString& text)
{
    // A year before the first one reads as out of range, not as something else.
    if (text.startsWith(u'-') && text.size() > 1 && scan::Number(QStringView(text).mid(1)))
        throw Failure{YearRange(text)};
    const int y = Number(text, QStringLiteral(u"год"), QStringLiteral("1..3000"));
    if (y < 1 || y > kMaxYear) throw Failure{YearRange(text)};
    return y;
}

QString NoMonth(const QString& text)
{
    return QStringLiteral(u"месяца %1 нет: месяц — число 1..12 или название (декабрь, дек)").arg(Quoted(text));
}

// Reads digits only; month names are resolved by YearAndMonth alone, so the dates of DateArg and
// MonthArg need a numeric month.
int Month(const QString& text)
{
    const int m = Number(text, QStringLiteral(u"месяц"), QStringLiteral("1..12"));
    if (m < 1 || m > 12) throw Failure{NoMonth(text)};
    return m;
}

// The year and the month of the month command, in either order: a month by its name, or a
// number 1..12 of one or two digits beside a number that can only be a year.
YearMonthDay YearAndMonth(const QString& a, const QString& b)
{
    // Names are tried first because a name settles which argument is the year: "декабрь 5" is
    // December of year 5, with none of the doubt that "12 5" raises.
    const std::optional<int> nameA = MonthOfName(a), nameB = MonthOfName(b);
    if (nameA && nameB) throw Failure{QStringLiteral(u"два месяца %1 и %2: нужны год и месяц").arg(Quoted(a), Quoted(b))};
    if (nameA) return {Year(b), *nameA, 1};
    if (nameB) return {Year(a), *nameB, 1};
    // A leading minus is let through here so that "-5 12" reaches Year and is reported as a year
    // out of range, not as something that is neither a month nor a year.
    for (const QString& t : {a, b})
        if (!scan::Number(t.startsWith(u'-') ? QStringView(t).mid(1) : QStringView(t)))
            throw Failure{QStringLiteral(u"%1 — не месяц и не год: месяц — число 1..12 или название (декабрь, дек), "
                                         u"год — 1..3000")
                              .arg(Quoted(t))};
    // The limit of two digits is what lets an early year be written with zeros: "0005 12" is
    // December of year 5, while "05 12" could be read both ways and is refused below.
    auto isMonth = [&](const QString& t) { return scan::Number(t, 1, 2) && t.toInt() >= 1 && t.toInt() <= 12; };
    // "month 1 1" is the same month read either way.
    if (isMonth(a) && isMonth(b) && a.toInt() != b.toInt())
        throw Failure{QStringLiteral(u"непонятно, где год, а где месяц: %1 и %2; год до 12 пишите с нулями (0005), "
                                     u"месяц можно назвать (декабрь)")
                          .arg(Quoted(a), Quoted(b))};
    // When both could be months, only equal values get this far, so testing b first does not
    // change the result.
    if (isMonth(b)) return {Year(a), b.toInt(), 1};
    if (isMonth(a)) return {Year(b), a.toInt(), 1};
    // Neither can be the month: name the smaller number, which was more likely meant as one.
    const bool aSmaller = a.size() < b.size() || (a.size() == b.size() && a < b);
    // Length and then text order ranks the numbers without converting them, so very long ones
    // cannot overflow. For "2026 13" the shorter "13" is the one named.
    throw Failure{NoMonth(aSmaller ? a : b)};
}

QString AllowedOptions(Command c)
{
    QStringList names;
    for (const OptionSpec& option : kOptions)
        if (option.commands & (1u << int(c))) names << QLatin1String(option.name);
    return names.isEmpty() ? QStringLiteral(u"у неё параметров нет") : QStringLiteral(u"у неё бывают ") + names.join(QStringLiteral(", "));
}

// Lists the commands in table order. The "help" row is there for this list, since Parse answers
// that word before it looks anything up.
QString CommandNames()
{
    QStringList names;
    for (const CommandSpec& c : kCommands) names << QLatin1String(c.name);
    return names.join(QStringLiteral(", "));
}

QStringList Fields(const QString& text, int count, const char16_t* form, QChar separator = u'-')
{
    // Empty parts are kept, so a leading minus counts as one more field: "-5-12-25" splits into
    // four parts and is refused for its form.
    const QStringList parts = text.split(separator);
    if (parts.size() != count || text.isEmpty())
        throw Failure{QStringLiteral(u"непонятно, что за дата %1: нужно %2").arg(Quoted(text), QString::fromUtf16(form))};
    return parts;
}

// The current year of the style asked for, for a date written without its year.
int ThisYear(Style calendar)
{
    // The local date of the machine. On 5 January 2026 the Julian date is 23 December 2025, so the
    // Julian style gives 2025.
    const QDate t = QDate::currentDate();
    if (calendar == Style::Gregorian) return t.year();
    // The Julian date runs some days behind: early January is still the year before.
    return JulianCivilOf(DayNumber(t.year(), t.month(), t.day())).year;
}

// A day as people write it, "25.12.2026" or "25.12" (this year), or as Г-М-Д, "2026-12-25".
YearMonthDay DateArg(const QString& text, Style calendar)
{
    // A single dot anywhere selects the day-first form; without one the text has to be
    // year-month-day.
    const bool dotted = text.contains(u'.');
    const char16_t* forms = u"Г-М-Д (2026-12-25) или ДД.ММ.ГГГГ (25.12.2026, 25.12)";
    QStringList f;
    if (dotted) {
        QStringList dm = text.split(u'.');
        if (dm.size() == 3 && dm[2].isEmpty()) dm.removeLast();  // "25.12." as "25.12"
        // The year is added as text, so the short form passes through the same splitting and
        // checks as a full date.
        if (dm.size() == 2) dm << QString::number(ThisYear(calendar));
        f = Fields(dm.join(u'.'), 3, forms, u'.');
        // Reordered to year, month, day so that both forms share the conversion below. The new
        // list is built from copies before it replaces the old one.
        f = {f[2], f[1], f[0]};
    } else {
        f = Fields(text, 3, forms);
    }
    // Braces evaluate left to right, so with several bad fields the year is reported first, then
    // the month, then the day. It also means MonthLength is asked only about a year and month that
    // have passed their checks.
    YearMonthDay r{Year(f[0]), Month(f[1]), Number(f[2], QStringLiteral(u"день"), QStringLiteral("1..31"))};
    // The length goes by the style asked for: 29.02.1900 is a day of the Julian calendar but not
    // of the Gregorian one.
    const int length = MonthLength(calendar, r.year, r.month);
    if (r.day < 1 || r.day > length) {
        // The month in the prepositional case: "в феврале".
        static const char16_t* const in[] = {u"январе", u"феврале", u"марте", u"апреле", u"мае", u"июне",
                                             u"июле", u"августе", u"сентябре", u"октябре", u"ноябре", u"декабре"};
        // The chained arg calls fill the lowest marker left, %4 and then %5. The quoted text
        // cannot upset this, as its fields have already been accepted as digits.
        throw Failure{QStringLiteral(u"даты %1 нет в %2 календаре: в %3 %4 года дни 1..%5")
                          .arg(Quoted(text), calendar == Style::Julian ? QStringLiteral(u"юлианском") : QStringLiteral(u"григорианском"),
                               QString::fromUtf16(in[r.month - 1]))
                          .arg(r.year)
                          .arg(length)};
    }
    return r;
}

// A month as Г-М, "2026-12", or as people write it, ММ.ГГГГ, "12.2026".
YearMonthDay MonthArg(const QString& text)
{
    // The dot also decides the order: "12.2026" has the month first, "2026-12" the year. The day
    // is set to 1, as in YearAndMonth, so that two values of the same month compare equal.
    if (text.contains(u'.')) {
        const QStringList f = Fields(text, 2, u"Г-М (2026-12) или ММ.ГГГГ (12.2026)", u'.');
        return {Year(f[1]), Month(f[0]), 1};
    }
    const QStringList f = Fields(text, 2, u"Г-М (2026-12) или ММ.ГГГГ (12.2026)");
    return {Year(f[0]), Month(f[1]), 1};
}

// Strict comparison by year, then month, then day; a range whose end equals its start therefore
// passes the check in Parse.
bool Before(const YearMonthDay& a, const YearMonthDay& b)
{
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// Adds the option's name and the allowed range to a failed ParseAngle; maxDeg is 90 for latitude
// and 180 for longitude.
Angle PlaceAngle(const QString& option, const QString& text, int maxDeg)
{
    const std::optional<Angle> a = ParseAngle(text, maxDeg);
    if (!a) {
        const QString range = QStringLiteral(u"от -%1:00 до %1:00").arg(maxDeg);
        throw Failure{QStringLiteral(u"неверное значение %1 %2: нужно Г:М %3, минуты 0..59; минус (юг, запад) — "
                                     u"только при градусах от 1")
                          .arg(option, Quoted(text), range)};
    }
    return *a;
}

// A year of the export, as QString::toInt reads it.
int IcsYear(const QString& text)
{
    bool ok = false;
    const int y = text.toInt(&ok);
    // Text that is not a number and a number too large for an int both clear ok, so they get the
    // same range message as year 0.
    if (!ok || y < 1 || y > kMaxYear) throw Failure{QStringLiteral(u"год «%1» вне диапазона 1..3000").arg(text)};
    return y;
}

// The export reads its arguments in order and stops at the first it cannot take; an option
// may come twice, and the last value counts.
Invocation ParseIcs(const QStringList& args)
{
    Invocation r;
    r.command = Command::Ics;
    IcsOptions& o = r.ics;
    bool chosen = false, haveFrom = false, haveTo = false;
    // Starts after the command word. Arguments are matched whole, so "--to=2027" is not recognised
    // here and is refused as an extra argument; the value has to be a separate one.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const OptionSpec* const option = FindOption(a, kIcs);
        if (option && option->takesValue) {
            if (i + 1 >= args.size()) throw Failure{QStringLiteral(u"после «%1» нужно значение").arg(a)};
            // The next argument is taken whatever it looks like, and the increment keeps the loop
            // from reading it again as an option or a year.
            const QString& v = args[++i];
            if (a == QLatin1String("-o")) {
                r.file = v;
            } else {
                // --to is the only option with a value besides -o, so it needs no name test;
                // another one added for the export needs a branch of its own.
                o.to = IcsYear(v);
                haveTo = true;
            }
        } else if (option && option->kind) {
            // Naming one kind leaves out those not named.
            if (!chosen)
                for (const OptionSpec& k : kOptions)
                    if (k.kind) o.*k.kind = false;
            // The clearing happens once, at the first kind named: "--feasts --moon" clears them
            // all, sets feasts, then adds moon. With no kind named, the defaults of IcsOptions
            // stand.
            chosen = true;
            o.*option->kind = true;
        } else if (option) {
            // What is left is --julian. The style goes into the export's own options, and r.style
            // keeps its Gregorian default.
            o.style = Style::Julian;
        } else if (!haveFrom && !a.startsWith(u'-')) {
            // Only the first argument without a dash is the year; a second one, or "-5", ends in
            // the failure below.
            o.from = IcsYear(a);
            haveFrom = true;
        } else {
            throw Failure{QStringLiteral(u"лишний аргумент «%1»; ics ГОД [--to ГОД] [-o ФАЙЛ] [--julian] "
                                         u"[--feasts] [--fasts] [--saints] [--holidays] [--moon] [--fasting]")
                              .arg(a)};
        }
    }
    if (!haveFrom) throw Failure{QStringLiteral(u"нужен год: ics ГОД [--to ГОД]")};
    // Done after the loop because --to may come before the year. Without --to the export covers
    // the single year.
    if (!haveTo) o.to = o.from;
    if (o.to < o.from) throw Failure{QStringLiteral(u"год «--to %1» раньше первого года %2").arg(o.to).arg(o.from)};
    return r;
}

// The order of the steps matters: help and version work without a valid command, the export leaves
// before the general loop, and options are collected in full before a positional is converted, so
// --julian may stand after the date it affects.
Invocation Parse(const QStringList& args)
{
    // Help and version are looked for only before "--", so "search -- --help" searches for that
    // text.
    const qsizetype optionsEnd = args.indexOf(QStringLiteral("--"));
    const QStringList options = args.mid(0, optionsEnd < 0 ? args.size() : optionsEnd);
    // "help" may name what it is asked about: the usage covers every command.
    if (options.contains(QStringLiteral("--help")) || options.contains(QStringLiteral("-h"))
        || (!args.isEmpty() && args[0] == QLatin1String("help")))
        return Invocation{};
    // Tested after help, so a line with both asks for help.
    if (options.contains(QStringLiteral("--version"))) {
        Invocation v;
        v.command = Command::Version;
        return v;
    }
    if (args.isEmpty())
        throw Failure{QStringLiteral(u"не указана команда: %1 (справка: dirirezud-cli --help)").arg(CommandNames())};
    const CommandSpec* const command = FindCommand(args[0]);
    if (!command) {
        if (args[0].startsWith(u'-'))
            throw Failure{QStringLiteral(u"сначала нужна команда (%1), а не параметр %2").arg(CommandNames(), Quoted(args[0]))};
        throw Failure{QStringLiteral(u"неизвестная команда %1: команды %2").arg(Quoted(args[0]), CommandNames())};
    }
    if (command->command == Command::Ics) return ParseIcs(args);
    Invocation r;
    r.command = command->command;
    const QString name = QLatin1String(command->name);

    QStringList positionals;
    // Holds each option given, with an empty string for those that take no value. Presence in the
    // map, not the value, tells whether an option was used.
    std::map<QString, QString> values;
    bool afterDashes = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString a = args[i];
        if (afterDashes || !a.startsWith(QLatin1String("--"))) {
            // A dash followed by a digit passes as a positional, so "year -5" gets the message
            // about the range of years. A dash followed by something else is taken for a misspelt
            // option unless "--" came before it, which is how a search text such as "-abc" can be
            // given.
            if (!afterDashes && a.startsWith(u'-') && a.size() > 1 && !a[1].isDigit())
                throw Failure{QStringLiteral(u"неизвестный параметр %1 команды %2; %3")
                                  .arg(Quoted(a), name, AllowedOptions(r.command))};
            positionals << a;
            continue;
        }
        if (a == QLatin1String("--")) {
            afterDashes = true;
            continue;
        }
        QString value;
        bool inlineValue = false;
        // Splits at the first equals sign, and later ones stay in the value. "--year=" counts as
        // having a value, an empty one, so the next argument is not consumed.
        if (const qsizetype eq = a.indexOf(u'='); eq > 0) {
            value = a.mid(eq + 1);
            a = a.left(eq);
            inlineValue = true;
        }
        const OptionSpec* const known = FindOption(a, kCalendar);
        if (!known)
            throw Failure{QStringLiteral(u"неизвестный параметр %1 команды %2; %3").arg(Quoted(a), name, AllowedOptions(r.command))};
        // Known to the reading commands but not to this one, which gets a different message from a
        // name that is not known at all.
        if (!(known->commands & (1u << int(r.command))))
            throw Failure{QStringLiteral(u"параметр %1 не относится к команде %2; %3").arg(a, name, AllowedOptions(r.command))};
        // A repeat is refused here, unlike in the export, where the last value counts.
        if (values.count(a)) throw Failure{QStringLiteral(u"параметр ") + a + QStringLiteral(u" указан дважды")};
        if (known->takesValue && !inlineValue) {
            if (i + 1 >= args.size()) throw Failure{QStringLiteral(u"после ") + a + QStringLiteral(u" нужно значение")};
            // Taken as it stands, so "--lon -74:00" needs no equals sign despite the dash.
            value = args[++i];
        } else if (!known->takesValue && inlineValue) {
            throw Failure{QStringLiteral(u"у параметра ") + a + QStringLiteral(u" не бывает значения")};
        }
        values[a] = value;
    }
    const int wanted = command->positionals;
    if (positionals.size() < wanted)
        throw Failure{QStringLiteral(u"команде %1 нужен аргумент: %2").arg(name, QString::fromUtf16(command->what))};
    if (positionals.size() > wanted) {
        throw Failure{wanted == 0 ? QStringLiteral(u"лишний аргумент %1: команде %2 аргументы не нужны").arg(Quoted(positionals[wanted]), name)
                                  : QStringLiteral(u"лишний аргумент %1: команде %2 нужно только: %3")
                                        .arg(Quoted(positionals[wanted]), name, QString::fromUtf16(command->what))};
    }

    auto has = [&](const char* o) { return values.count(QString::fromLatin1(o)) > 0; };
    // at() throws std::out_of_range for an option that was not given, and ParseArguments does not
    // catch that, so call this only after has() says yes.
    auto value = [&](const char* o) { return values.at(QString::fromLatin1(o)); };
    // Must come before the switch, where DateArg uses the style for month lengths and for the year
    // of a short date.
    if (has("--julian")) r.style = Style::Julian;
    r.json = has("--json");
    r.holidays = has("--holidays");
    r.grid = has("--grid");
    r.noColor = has("--no-color");
    r.all = has("--all");
    if (r.grid && r.json) throw Failure{QStringLiteral(u"--grid печатает сетку для чтения и не сочетается с --json")};

    switch (r.command) {
    case Command::Day:
        r.from = DateArg(positionals[0], r.style);
        if (has("--to")) r.to = DateArg(value("--to"), r.style);
        break;
    case Command::Month:
        r.from = YearAndMonth(positionals[0], positionals[1]);
        if (has("--to")) r.to = MonthArg(value("--to"));
        break;
    case Command::Year:
        // Month and day are fixed at 1 for both ends, so the range check below compares the years
        // alone.
        r.from = {Year(positionals[0]), 1, 1};
        if (has("--to")) r.to = YearMonthDay{Year(value("--to")), 1, 1};
        break;
    case Command::Sun:
        r.from = {Year(positionals[0]), 1, 1};
        break;
    case Command::Search:
        r.text = positionals[0];
        // Without --year the field stays empty, which leaves the choice of year to the code that
        // runs the search.
        if (has("--year")) r.searchYear = Year(value("--year"));
        break;
    // For today, from keeps its default and the date is not filled in here. The other three have
    // returned before this point and are listed to complete the switch.
    case Command::Today:
    case Command::Ics:
    case Command::Help:
    case Command::Version:
        break;
    }
    if (r.to && Before(*r.to, r.from)) throw Failure{QStringLiteral(u"конец диапазона раньше его начала")};

    // Only the parts of the place that were named are set; the rest of the override is left as it
    // was.
    if (has("--lat")) r.place.lat = PlaceAngle(QStringLiteral("--lat"), value("--lat"), 90);
    if (has("--lon")) r.place.lon = PlaceAngle(QStringLiteral("--lon"), value("--lon"), 180);
    if (has("--zone")) {
        // Either the hours east of Greenwich that the settings dialog lists (1..24), or the
        // offset from UTC as people write it, west negative: -5 is 19, 0 is 24.
        const QString z = value("--zone");
        // U+2212 is the typographic minus, accepted beside the ASCII hyphen.
        const bool sign = z.startsWith(u'-') || z.startsWith(u'+') || z.startsWith(u'\u2212');
        const QStringView digits = sign ? QStringView(z).mid(1) : QStringView(z);
        // -100 marks text that is not one or two digits. It fails the range test with or without a
        // sign, since negating it gives 100.
        const int n = scan::Number(digits, 1, 2) ? digits.toInt() : -100;
        const int utc = z.startsWith(u'+') || !sign ? n : -n;
        // A sign picks the UTC reading: "15" is fifteen hours east, while "+15" is beyond +14 and
        // refused. An unsigned 0 falls outside 1..24 and is read as UTC.
        const bool east = !sign && n >= 1 && n <= 24;
        if (!east && (utc < -12 || utc > 14))
            throw Failure{QStringLiteral(u"неверный часовой пояс %1: нужно целое 1..24 (часы к востоку от Гринвича) "
                                         u"или от -12 до +14 (от UTC, запад — с минусом)")
                              .arg(Quoted(z))};
        // Stored as 1..24 in either case: "+3" gives 3, "-5" gives -5 + 24 = 19, and 0 gives 24.
        r.place.zone = east ? n : utc > 0 ? utc : utc + 24;
    }
    if (has("--summer")) {
        const QString s = value("--summer");
        if (s != QLatin1String("on") && s != QLatin1String("off"))
            throw Failure{QStringLiteral(u"неверное значение --summer %1: нужно on или off").arg(Quoted(s))};
        r.place.summerTime = s == QLatin1String("on");
    }
    if (has("--tz")) {
        const QString z = value("--tz");
        const QByteArray id = z.toLatin1();
        // toLatin1 replaces characters it cannot hold, so the comparison with the original refuses
        // them before the altered name could match a zone. The form of the name is checked before
        // QTimeZone is asked about it.
        if (z != QString::fromLatin1(id) || !ZoneIdWellFormed(id) || !QTimeZone(id).isValid())
            throw Failure{QStringLiteral(u"неизвестный часовой пояс --tz %1: нужен пояс базы часовых поясов, "
                                         u"например Europe/Moscow")
                              .arg(Quoted(z))};
        // Looks at what the two blocks above have stored, so it has to stay after them.
        if (r.place.zone || r.place.summerTime)
            throw Failure{QStringLiteral(u"--tz сам задаёт пояс и летнее время: --zone и --summer с ним не указываются")};
        r.place.tz = id;
    }
    return r;
}

}  // namespace

// On success the request is set and the error is empty; on failure the request is empty and the
// error holds the message, without a line break at its end.
Parsed ParseArguments(const QStringList& args)
{
    try {
        return {Parse(args), {}};
    } catch (const Failure& f) {
        return {std::nullopt, f.message};
    }
}

// Written by hand, not built from the tables, so a new command or option has to be added here too.
// The export's syntax is also spelled out in the message of ParseIcs.
QString Usage()
{
    return QStringLiteral(
        u"Вечный календарь в терминале: то же, что показывает окно программы.\n"
        u"\n"
        u"  dirirezud-cli day ДАТА [--to ДАТА] [--julian] [--json]     день: дата, луна, солнце, тексты дня\n"
        u"  dirirezud-cli month Г М [--to Г-М] [--julian] [--json] [--no-color]\n"
        u"                                     сетка месяца, лунные дни, Пасха; сегодня выделено\n"
        u"  dirirezud-cli year Г [--to Г] [--julian] [--json | --grid] [--no-color]\n"
        u"                                     восточный календарь и Пасха года; --grid — двенадцать месяцев\n"
        u"  dirirezud-cli sun Г [--all] [--json]                       таблица восходов и заходов года\n"
        u"  dirirezud-cli search ТЕКСТ [--year Г] [--holidays] [--julian] [--json]\n"
        u"                                     дни года, которые находит «Найти день», один круг\n"
        u"  dirirezud-cli today [--julian] [--json]                    сегодняшний день\n"
        u"  dirirezud-cli ics Г [--to Г] [-o ФАЙЛ] [--julian] [--feasts] [--fasts] [--saints]\n"
        u"                    [--holidays] [--moon] [--fasting]\n"
        u"                                     календарь iCalendar: праздники, посты, память святых,\n"
        u"                                     свои праздники (без ключей — всё, кроме луны и постных\n"
        u"                                     дней); --fasting — каждый постный день с его пищей\n"
        u"  dirirezud-cli help | -h | --help                           эта справка\n"
        u"  dirirezud-cli --version                                    версия\n"
        u"\n"
        u"  --julian       старый стиль (без него — новый)\n"
        u"  --json         объект JSON; у диапазона — по объекту в строке\n"
        u"  --to           последний день, месяц или год диапазона (включительно)\n"
        u"  --all          в таблице солнца и соседние дни, что в ней есть (конец декабря и 1 января)\n"
        u"  --year Г       год поиска (по умолчанию текущий)\n"
        u"  --holidays     искать в праздниках пользователя, а не в православном календаре\n"
        u"  --grid         год сеткой: по три месяца в ряд, с понедельника, * — красный день\n"
        u"  --no-color     не выделять сегодняшний день (в терминале он выделен инверсией)\n"
        u"  --lat Г:М      широта, -33:52 — южная         (для day, month, sun, today)\n"
        u"  --lon Г:М      долгота, -74:00 — западная\n"
        u"  --zone Ч       часовой пояс: 1..24 часа к востоку от Гринвича или -12..+14 от UTC (-5 = 19)\n"
        u"  --summer on|off  летнее время\n"
        u"  --tz ПОЯС      часы пояса базы часовых поясов (Europe/Moscow); без --lat и --lon —\n"
        u"                 координаты его города\n"
        u"\n"
        u"ДАТА — 25.12.2026, 25.12 (этот год) или 2026-12-25; месяц в --to — 12.2026 или 2026-12.\n"
        u"Годы 1..3000, с ведущими нулями или без (50-3-10 и 0050-03-10 — один день).\n"
        u"Месяц — число 1..12 или название (декабрь, дек, дек.); год и месяц — в любом порядке:\n"
        u"month 2026 12, month 12 2026 и month декабрь 2026 — один месяц.\n"
        u"Место берётся из Calendar.ini текущей папки, праздники — из Constprz.dat и Varprz.dat;\n"
        u"программа их только читает.\n"
        u"\n"
        u"Код выхода: 0 — готово (поиск нашёл день), 1 — поиск ничего не нашёл,\n"
        u"2 — неверный вызов или вывод не записан.\n");
}

// Ends with a line break, as the usage text does, so it can be printed as it is.
QString VersionText() { return QStringLiteral("dirirezud-cli %1\n").arg(QLatin1String(kProgramVersion)); }
