#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <string>
#include <tuple>
#include <vector>

#include "calendar_oracle.h"
#include "church/church_tables.h"
#include "church/church_texts.h"
#include "church/pascha.h"
#include "core/datevalue.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QString Lines(const QStringList& lines) { return lines.join(u'\r') + u'\r'; }

TEST(ChurchTables, TheCompiledInFileReadsWhole)
{
    const ParsedChurchTables parsed = ParseChurchTables(ChurchTablesText());
    ASSERT_TRUE(parsed.tables) << parsed.error;
    const ChurchTables& t = *parsed.tables;
    // Counted from the church calendar the rows were written from.
    EXPECT_EQ(t.fixedFeasts.size(), 44u);
    EXPECT_EQ(t.movableFeasts.size(), 31u);
    EXPECT_EQ(t.autumnSaturdays.size(), 2u);
    EXPECT_EQ(t.fixedFasts.size(), 14u);
    EXPECT_EQ(t.movableFasts.size(), 13u);
    EXPECT_EQ(t.lenten.size(), 3u);
    EXPECT_EQ(LoadedChurchTables().fixedFeasts.size(), t.fixedFeasts.size());
}

// The tables the programs use are written at build time from the text file: every row the
// file has, field by field, and nothing else.
TEST(ChurchTables, TheProgramsTablesAreTheFilesRows)
{
    const ParsedChurchTables parsed = ParseChurchTables(ChurchTablesText());
    ASSERT_TRUE(parsed.tables) << parsed.error;
    const ChurchTables& file = *parsed.tables;
    const ChurchTables& used = LoadedChurchTables();
    const auto same = [](const auto& a, const auto& b, auto fields) {
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(fields(a[i]), fields(b[i])) << "row " << i;
    };
    same(used.fixedFeasts, file.fixedFeasts, [](const FixedFeastRow& r) { return std::tuple(r.month, r.day, r.lines); });
    same(used.movableFeasts, file.movableFeasts,
         [](const MovableFeastRow& r) { return std::tuple(r.from, r.to, r.place, r.lines); });
    same(used.autumnSaturdays, file.autumnSaturdays,
         [](const AutumnSaturdayRow& r) { return std::tuple(r.month, r.day, r.place, r.lines); });
    same(used.fixedFasts, file.fixedFasts, [](const FixedFastRow& r) { return std::tuple(r.month, r.from, r.to, r.lines); });
    same(used.movableFasts, file.movableFasts,
         [](const MovableFastRow& r) { return std::tuple(r.from, r.to, r.toMonth, r.toDay, r.lines); });
    same(used.lenten, file.lenten, [](const LentenRow& r) { return std::tuple(r.offset, r.line); });
}

// A correction that breaks the file stops the build with the parser's line, and leaves no
// tables behind for the build to take.
TEST(ChurchTables, TheGeneratorRefusesAMalformedFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile bad(dir.filePath("church_tables.txt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("# a note\n== fixed feasts\n02-30 A\n");
    bad.close();
    QProcess gen;
    gen.start(QStringLiteral(CHURCH_TABLES_GEN), {bad.fileName(), dir.filePath("out.cpp")});
    ASSERT_TRUE(gen.waitForFinished());
    EXPECT_NE(gen.exitCode(), 0);
    EXPECT_TRUE(gen.readAllStandardError().contains("line 3: no such day: 02-30"));
    EXPECT_FALSE(QFile::exists(dir.filePath("out.cpp")));
}

// Each row shows on every day it names, in its place: no row is hidden behind another one
// and none is lost between the file and the day's texts.
TEST(ChurchTables, EveryRowShowsOnItsDays)
{
    const ChurchTables& t = LoadedChurchTables();
    const int year = 2004;  // a leap year, so that 29 February is a day
    const DateValue pascha = PaschaOf(year, Style::Julian);
    const auto fromPascha = [&](int k) { return AddDays(pascha, k); };

    for (const FixedFeastRow& r : t.fixedFeasts)
        EXPECT_TRUE(FeastOf(MakeDate(year, r.month, r.day), pascha, year).contains(Lines(r.lines)))
            << r.month << "-" << r.day;
    for (const MovableFeastRow& r : t.movableFeasts)
        for (int k = r.from; k <= r.to; ++k) {
            const QString feast = FeastOf(fromPascha(k), pascha, year);
            if (r.place == FeastPlace::Before) EXPECT_TRUE(feast.startsWith(Lines(r.lines))) << k << ": " << feast.toStdString();
            else EXPECT_TRUE(feast.endsWith(Lines(r.lines))) << k << ": " << feast.toStdString();
        }
    for (const FixedFastRow& r : t.fixedFasts)
        for (int d = r.from; d <= r.to; ++d)
            EXPECT_TRUE(FastOf(MakeDate(year, r.month, d), pascha, year).startsWith(Lines(r.lines)))
                << r.month << "-" << d;
    for (const MovableFastRow& r : t.movableFasts) {
        const int last = r.toMonth ? int(MakeDate(year, r.toMonth, r.toDay) - pascha) : r.to;
        for (int k = r.from; k <= last; ++k)
            EXPECT_TRUE(FastOf(fromPascha(k), pascha, year).endsWith(r.lines.join(u'\r'))) << k;
        EXPECT_FALSE(FastOf(fromPascha(last + 1), pascha, year).contains(r.lines.join(u'\r'))) << last + 1;
    }
    for (const LentenRow& r : t.lenten)
        EXPECT_TRUE(SaintsOf(fromPascha(r.offset), pascha).startsWith(r.line + u'\r')) << r.offset;

    // An autumn Saturday: once a year, a true Saturday within the two weeks up to its day.
    for (const AutumnSaturdayRow& r : t.autumnSaturdays)
        for (int y = 2001; y <= 2030; ++y) {
            const DateValue p = PaschaOf(y, Style::Julian);
            std::vector<int> days;
            for (int back = 0; back < 14; ++back) {
                const DateValue d = AddDays(MakeDate(y, r.month, r.day), -back);
                const QString feast = FeastOf(d, p, y);
                const bool placed = r.place == FeastPlace::Before ? feast.startsWith(Lines(r.lines))
                                                                  : feast.endsWith(Lines(r.lines));
                if (!placed) continue;
                days.push_back(DayOf(d));
                EXPECT_EQ(oracle::Weekday(true, y, MonthOf(d), DayOf(d)), 6) << y;
            }
            EXPECT_EQ(days.size(), 1u) << r.month << "-" << r.day << " in " << y;
        }
}

TEST(ChurchTables, AMalformedRowIsRefusedWithItsLine)
{
    const std::vector<std::string> good = {
        "# a note",           "== fixed feasts",  "01-01 A | B",        "== movable feasts",
        "0 before C",         "== autumn saturdays", "09-13 after D",   "== fixed fasts",
        "01-01..01-03 E",     "== movable fasts", "57..06-28 F",        "== lenten memorials",
        "-35 G",
    };
    const auto text = [&](std::size_t at, const std::string& row) {
        std::string s;
        for (std::size_t i = 0; i < good.size(); ++i) s += (i == at ? row : good[i]) + "\n";
        return s;
    };
    ASSERT_TRUE(ParseChurchTables(text(99, {})).tables) << ParseChurchTables(text(99, {})).error;

    const struct {
        std::size_t at;
        std::string row;
        int line;  // the line the error names
    } cases[] = {
        {2, "02-30 A", 3},                      // no such day
        {2, "13-01 A", 3},                      // no such month
        {2, "1-01 A", 3},                       // not MM-DD
        {2, "01-01", 3},                        // no lines
        {2, "01-01 A |  | B", 3},               // an empty line
        {2, "01-01 A ", 3},                     // a trailing blank
        {2, "01-01 A\n01-01 B", 4},             // the same day twice
        {2, "01-02 A\n01-01 B", 4},             // out of the order of the year
        {2, "01-01..01-02 A", 3},               // a feast on two days
        {4, "5..3 before C", 5},                // a range that ends before it starts
        {4, "0..6 before C\n3 after X", 6},     // overlapping offsets
        {4, "0 beside C", 5},                   // neither after nor before
        {4, "1a before C", 5},                  // not a number
        {4, "900 before C", 5},                 // beyond a year
        {8, "01-30..02-02 E", 9},               // a fast across two months
        {8, "01-01..01-03 E\n01-03 X", 10},     // overlapping days
        {10, "57..06-28 F\n60 X", 12},          // a row after the one that ends on a day
        {12, "-35 G | H", 13},                  // a memorial of two lines
        {12, "-35 G\n-40 H", 14},               // out of order
        {1, "== fixed feast", 2},               // no such section
        {3, "== fixed feasts", 4},              // a section twice
        {0, "01-01 A", 1},                      // a row before any section
    };
    for (const auto& c : cases) {
        const ParsedChurchTables parsed = ParseChurchTables(text(c.at, c.row));
        EXPECT_FALSE(parsed.tables) << c.row;
        const std::string where = "line " + std::to_string(c.line) + ":";
        EXPECT_EQ(parsed.error.rfind(where, 0), 0u) << c.row << " -> " << parsed.error;
    }
    std::string missing;
    for (std::size_t i = 0; i + 2 < good.size(); ++i) missing += good[i] + "\n";
    const ParsedChurchTables parsed = ParseChurchTables(missing);
    EXPECT_FALSE(parsed.tables);
    EXPECT_EQ(parsed.error, "no section lenten memorials");
}

TEST(ChurchTables, ALineIsReadAsQtsDecoderReadsItsUtf8)
{
    // Qt's decoder is the oracle: a row it finds an error in is refused as "not UTF-8", and
    // any other is read to the same text. Stateless: a sequence cut short by the row's end is
    // an error too, not bytes kept for a next call.
    const std::string bytes[] = {
        "Ж",                 "Ё ж €",             "\xf0\x9f\x98\x80 x",  "\xef\xbf\xbf",  "\xef\xb7\x90",
        "\xf4\x8f\xbf\xbf",    "\xef\xbb\xbf" "A",        "A | \xef\xbb\xbf" "B",   "\xc0\xaf" "A",      "\xc1\xbf",
        "\xe0\x80\xaf",       "\xe0\x9f\xbf",         "\xed\xa0\x80",       "\xed\x9f\xbf",  "\xf0\x8f\xbf\xbf",
        "\xf4\x90\x80\x80",    "\xf5\x80\x80\x80",      "\xff",               "A\x80",         "\xd0",
        "\xd0 | \x96",         "\xe2\x82",              "\xe2\x82 | A",        "\xd0\x96\xd0",  "A\x01",
    };
    for (const std::string& b : bytes) {
        const std::string table = "== fixed feasts\n01-01 " + b +
                                  "\n== movable feasts\n== autumn saturdays\n== fixed fasts\n"
                                  "== movable fasts\n== lenten memorials\n";
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString want = utf8(QByteArrayView(b.data(), qsizetype(b.size())));
        const ParsedChurchTables parsed = ParseChurchTables(table);
        if (utf8.hasError()) {
            EXPECT_EQ(parsed.error, "line 2: not UTF-8") << b;
            continue;
        }
        ASSERT_TRUE(parsed.tables) << b << ": " << parsed.error;
        ASSERT_EQ(parsed.tables->fixedFeasts.size(), 1u) << b;
        EXPECT_EQ(parsed.tables->fixedFeasts[0].lines, want.split(QStringLiteral(" | "))) << b;
    }
}

}  // namespace
