#pragma once
// The companion's command line.
#include <QString>
#include <QStringList>
#include <optional>

#include "cli/place.h"
#include "core/datevalue.h"
#include "export/ics.h"

enum class Command { Help, Day, Month, Year, Sun, Search, Today, Ics, Version };

struct Invocation {
    Command command = Command::Help;
    Style style = Style::Gregorian;
    bool json = false, holidays = false;
    bool grid = false, noColor = false;
    bool all = false;        // sun: the neighbouring days of the table too
    YearMonthDay from{0, 1, 1};        // day: Y-M-D, month: Y-M, year and sun: Y
    std::optional<YearMonthDay> to;    // the last element of a range
    QString text;            // search
    std::optional<int> searchYear;
    PlaceOverride place;
    IcsOptions ics;          // ics: the years, the style and the kinds of events (no stamp yet)
    QString file;            // ics: the file to write, or empty for standard output
};

// A request, or a one-line message in Russian for standard error. Every command is read
// here, from one table of commands and their options.
struct Parsed {
    std::optional<Invocation> request;
    QString error;
};
Parsed ParseArguments(const QStringList& args);  // without the program's name
QString Usage();
QString VersionText();

