// Writes the church tables as C++ data, so that the programs read nothing at start: the rows
// come from the parser the tests use, a malformed file fails the build with its line, and the
// texts are UTF-16 in read-only memory that the strings point at.
// Usage: church_tables_gen church_tables.txt out.cpp
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "church/church_tables.h"

namespace {

// Collects the text of every table in one place: Line appends to the pool and to the line list,
// and Row calls Line for each of its texts. One instance has to serve all the tables, because the
// offsets and line numbers it hands out run on from one table to the next.
struct Writer {
    std::string pool;  // the initialisers of the one array of UTF-16 units
    // Units in the pool so far, which is also the offset where the next line starts. It must grow
    // with each unit appended, or every later offset is wrong.
    std::size_t units = 0;
    std::string lines;  // where each line lies in the pool
    // Lines listed so far, and so the index the next one gets in kLines.
    std::size_t count = 0;

    // Returns the index of the added line. Equal texts are stored again, not shared.
    std::size_t Line(const QString& s)
    {
        // The start is noted before the loop moves units on. If the first two lines are "Ab" and
        // "c", they give {0, 2} and {2, 1}, with 65, 98, 99 in the pool. An empty line gets size 0
        // and adds no units.
        lines += (count % 8 ? " {" : "\n    {") + std::to_string(units) + ", " + std::to_string(s.size()) + "},";
        for (const QChar c : s) {
            pool += (units % 16 ? " " : "\n    ") + std::to_string(c.unicode()) + ",";
            ++units;
        }
        return count++;
    }
    // A row's numbers, then its first line and how many lines it has.
    std::string Row(const std::vector<int>& numbers, const QStringList& rowLines)
    {
        std::string r = "    {{";
        for (const int n : numbers) r += std::to_string(n) + ", ";
        // Taken before Line raises count. A row's lines are added without a break, so first and
        // size are enough to find them: numbers 1 and 6 with two lines, when count is 5, give
        // "{{1, 6, }, 5, 2},".
        const std::size_t first = count;
        for (const QString& l : rowLines) Line(l);
        return r + "}, " + std::to_string(first) + ", " + std::to_string(rowLines.size()) + "},\n";
    }
};

// Must stay the inverse of PlaceOf in the generated text, where 0 is After and anything else
// Before.
int Place(FeastPlace p) { return p == FeastPlace::After ? 0 : 1; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: church_tables_gen church_tables.txt out.cpp\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that can't be opened leaves failbit set without eofbit; stopping here keeps its empty
    // text from reaching the parser.
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "%s: not readable\n", argv[1]);
        return 1;
    }
    const ParsedChurchTables parsed = ParseChurchTables(text);
    // The output isn't opened until parsing has succeeded, so a malformed source leaves an earlier
    // out.cpp untouched.
    if (!parsed.tables) {
        std::fprintf(stderr, "%s: %s\n", argv[1], parsed.error.c_str());
        return 1;
    }
    const ChurchTables& t = *parsed.tables;
    Writer w;
    std::ostringstream rows;
    // Rows go to their own stream while their texts gather in the Writer, since the finished pool
    // and line list have to stand before the rows in the output.
    const auto table = [&](const char* name, const auto& source, auto numbers, auto lines) {
        rows << "constexpr Row " << name << "[] = {\n";
        for (const auto& x : source) rows << w.Row(numbers(x), lines(x));
        rows << "};\n";
    };
    const auto list = [](const auto& x) { return x.lines; };
    // The order of the numbers here is the order in which the Fill calls below read r.n[0], r.n[1]
    // and so on; change both together. The generated Row has room for four, and unused places
    // become zero.
    table("kFixedFeasts", t.fixedFeasts, [](const FixedFeastRow& x) { return std::vector<int>{x.month, x.day}; }, list);
    table("kMovableFeasts", t.movableFeasts,
          [](const MovableFeastRow& x) { return std::vector<int>{x.from, x.to, Place(x.place)}; }, list);
    table("kAutumnSaturdays", t.autumnSaturdays,
          [](const AutumnSaturdayRow& x) { return std::vector<int>{x.month, x.day, Place(x.place)}; }, list);
    table("kFixedFasts", t.fixedFasts, [](const FixedFastRow& x) { return std::vector<int>{x.month, x.from, x.to}; }, list);
    table("kMovableFasts", t.movableFasts,
          [](const MovableFastRow& x) { return std::vector<int>{x.from, x.to, x.toMonth, x.toDay}; }, list);
    // Each row has exactly one line, so the generated code reads it with LineAt(r.first) and
    // ignores the count.
    table("kLenten", t.lenten, [](const LentenRow& x) { return std::vector<int>{x.offset}; },
          [](const LentenRow& x) { return QStringList{x.line}; });

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    // The final 0 follows the pool's last comma and is no terminator, as each line carries its
    // size. fromRawData doesn't copy, so the strings depend on kPool lasting as long as the
    // program. The tables are built once, on the first call to LoadedChurchTables.
    out << "// Generated from church_tables.txt by church_tables_gen; edit that file instead.\n"
           "#include \"church/church_tables.h\"\n\n"
           "namespace {\n\n"
           "constexpr char16_t kPool[] = {" << w.pool << "\n    0};\n\n"
           "struct Line {\n    int at, size;\n};\n"
           "constexpr Line kLines[] = {" << w.lines << "\n};\n\n"
           "struct Row {\n    int n[4];\n    int first, count;\n};\n"
        << rows.str() <<
           "\nQString LineAt(int i)\n{\n"
           "    return QString::fromRawData(reinterpret_cast<const QChar*>(kPool + kLines[i].at), kLines[i].size);\n}\n\n"
           "QStringList LinesOf(const Row& r)\n{\n"
           "    QStringList lines;\n    lines.reserve(r.count);\n"
           "    for (int i = r.first; i < r.first + r.count; ++i) lines.append(LineAt(i));\n"
           "    return lines;\n}\n\n"
           "FeastPlace PlaceOf(int p) { return p ? FeastPlace::Before : FeastPlace::After; }\n\n"
           "template <class T, std::size_t N, class Make>\n"
           "void Fill(std::vector<T>& v, const Row (&rows)[N], Make make)\n{\n"
           "    v.reserve(N);\n    for (const Row& r : rows) v.push_back(make(r));\n}\n\n"
           "}  // namespace\n\n"
           "const ChurchTables& LoadedChurchTables()\n{\n"
           "    static const ChurchTables tables = [] {\n"
           "        ChurchTables t;\n"
           "        Fill(t.fixedFeasts, kFixedFeasts, [](const Row& r) { return FixedFeastRow{r.n[0], r.n[1], LinesOf(r)}; });\n"
           "        Fill(t.movableFeasts, kMovableFeasts,\n"
           "             [](const Row& r) { return MovableFeastRow{r.n[0], r.n[1], PlaceOf(r.n[2]), LinesOf(r)}; });\n"
           "        Fill(t.autumnSaturdays, kAutumnSaturdays,\n"
           "             [](const Row& r) { return AutumnSaturdayRow{r.n[0], r.n[1], PlaceOf(r.n[2]), LinesOf(r)}; });\n"
           "        Fill(t.fixedFasts, kFixedFasts, [](const Row& r) { return FixedFastRow{r.n[0], r.n[1], r.n[2], LinesOf(r)}; });\n"
           "        Fill(t.movableFasts, kMovableFasts,\n"
           "             [](const Row& r) { return MovableFastRow{r.n[0], r.n[1], r.n[2], r.n[3], LinesOf(r)}; });\n"
           "        Fill(t.lenten, kLenten, [](const Row& r) { return LentenRow{r.n[0], LineAt(r.first)}; });\n"
           "        return t;\n"
           "    }();\n"
           "    return tables;\n}\n";
    // Closing flushes what is still buffered, so the check after it catches a late write error as
    // well as a failed open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: not written\n", argv[2]);
        return 1;
    }
    return 0;
}
