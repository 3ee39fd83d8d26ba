#pragma once
// The feast and fast tables of the church year, kept in the text file church_tables.txt that
// is compiled in; its opening notes describe the rows. Dates are months and days of the Julian
// calendar; offsets count days from Pascha.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FeastPlace { After, Before };  // behind the fixed feast's lines, or in front of them

struct FixedFeastRow {
    int month, day;
    QStringList lines;
};

struct MovableFeastRow {
    int from, to;  // both included
    FeastPlace place;
    QStringList lines;
};

// The Saturday on or before month and day.
struct AutumnSaturdayRow {
    int month, day;
    FeastPlace place;
    QStringList lines;
};

struct FixedFastRow {
    int month, from, to;  // days of the month, both included
    QStringList lines;
};

struct MovableFastRow {
    int from, to;
    // When set, the row ends on this day of the year instead, and to lies past every offset.
    int toMonth = 0, toDay = 0;
    QStringList lines;
};

struct LentenRow {
    int offset;
    QString line;
};

struct ChurchTables {
    std::vector<FixedFeastRow> fixedFeasts;
    std::vector<MovableFeastRow> movableFeasts;
    std::vector<AutumnSaturdayRow> autumnSaturdays;
    std::vector<FixedFastRow> fixedFasts;
    std::vector<MovableFastRow> movableFasts;
    std::vector<LentenRow> lenten;
};

struct ParsedChurchTables {
    std::optional<ChurchTables> tables;
    std::string error;  // "line N: what is wrong" when tables is empty
};
// Every row checked: its dates real days of the Julian calendar, its offsets and dates in
// order without overlaps, every section present once, no empty or padded line.
ParsedChurchTables ParseChurchTables(std::string_view utf8);

// The text compiled in, and its tables, written as data at build time by
// tools/church_tables_gen with this parser: a malformed file fails the build.
std::string_view ChurchTablesText();
const ChurchTables& LoadedChurchTables();
