// Writes the church tables as C++ data, so that the programs read nothing at start: the rows
// come from the parser the tests use, a malformed file fails the build with its line, and the
// texts are UTF-16 in read-only memory that the strings point at.
// Usage: church_tables_gen church_tables.txt out.cpp
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "church/church_tables.h"

namespace {

struct Writer {
    std::string pool;  // the initialisers of the one array of UTF-16 units
    std::size_t units = 0;
    std::ostringstream rows;

    // The line's place in the pool, as the expression that makes its string.
    std::string Str(const QString& s)
    {
        const std::size_t at = units;
        for (const QChar c : s) {
            pool += (units % 16 ? " " : "\n   ") + std::to_string(c.unicode()) + ",";
            ++units;
        }
        return "S(" + std::to_string(at) + ", " + std::to_string(s.size()) + ")";
    }
    std::string List(const QStringList& lines)
    {
        std::string s = "{";
        for (const QString& l : lines) s += Str(l) + ", ";
        return s + "}";
    }
};

const char* Place(FeastPlace p) { return p == FeastPlace::After ? "FeastPlace::After" : "FeastPlace::Before"; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: church_tables_gen church_tables.txt out.cpp\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "%s: not readable\n", argv[1]);
        return 1;
    }
    const ParsedChurchTables parsed = ParseChurchTables(text);
    if (!parsed.tables) {
        std::fprintf(stderr, "%s: %s\n", argv[1], parsed.error.c_str());
        return 1;
    }
    const ChurchTables& t = *parsed.tables;
    Writer w;
    auto& r = w.rows;
    r << "    t.fixedFeasts = {\n";
    for (const auto& x : t.fixedFeasts) r << "        {" << x.month << ", " << x.day << ", " << w.List(x.lines) << "},\n";
    r << "    };\n    t.movableFeasts = {\n";
    for (const auto& x : t.movableFeasts)
        r << "        {" << x.from << ", " << x.to << ", " << Place(x.place) << ", " << w.List(x.lines) << "},\n";
    r << "    };\n    t.autumnSaturdays = {\n";
    for (const auto& x : t.autumnSaturdays)
        r << "        {" << x.month << ", " << x.day << ", " << Place(x.place) << ", " << w.List(x.lines) << "},\n";
    r << "    };\n    t.fixedFasts = {\n";
    for (const auto& x : t.fixedFasts)
        r << "        {" << x.month << ", " << x.from << ", " << x.to << ", " << w.List(x.lines) << "},\n";
    r << "    };\n    t.movableFasts = {\n";
    for (const auto& x : t.movableFasts)
        r << "        {" << x.from << ", " << x.to << ", " << x.toMonth << ", " << x.toDay << ", " << w.List(x.lines) << "},\n";
    r << "    };\n    t.lenten = {\n";
    for (const auto& x : t.lenten) r << "        {" << x.offset << ", " << w.Str(x.line) << "},\n";
    r << "    };\n";

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << "// Generated from church_tables.txt by church_tables_gen; edit that file instead.\n"
           "#include \"church/church_tables.h\"\n\n"
           "namespace {\n\n"
           "constexpr char16_t kPool[] = {" << w.pool << "\n    0};\n\n"
           "QString S(qsizetype at, qsizetype size)\n{\n"
           "    return QString::fromRawData(reinterpret_cast<const QChar*>(kPool + at), size);\n}\n\n"
           "}  // namespace\n\n"
           "const ChurchTables& LoadedChurchTables()\n{\n"
           "    static const ChurchTables tables = [] {\n"
           "    ChurchTables t;\n" << r.str() << "    return t;\n    }();\n    return tables;\n}\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: not written\n", argv[2]);
        return 1;
    }
    return 0;
}
