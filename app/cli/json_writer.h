#pragma once
// The companion's JSON: one object a line for each element printed.
#include <array>
#include <memory>
#include <string>

#include "cli/companion.h"
#include "cli/utf8_out.h"

// Dates are written "2002-01-15": four digits of the astronomical year (1 BC is 0000); a
// sun-table time as a clock time of day, "8:28:44", or "polar day" / "polar night".
// One writer serves one run: the days of a range share what it has written of their year and
// month.
class JsonWriter {
public:
    // Each appends one JSON object and a line feed.
    void Append(std::string& out, const MonthView& v);
    void Append(std::string& out, const DayView& v);
    void Append(std::string& out, const YearView& v);
    void Append(std::string& out, const SunView& v);
    void Append(std::string& out, const SearchView& v);

private:
    Utf8Out utf8_;
    // The members a day takes from its year (its Eastern texts, its Pascha and its Eastern
    // year), and the year they were written for.
    struct YearMembers {
        QString year, orthodox, catholic;
        std::array<QString, 2> eastern;
        std::string json;
    } year_;
    // The object of the month a day was last written with.
    std::shared_ptr<const MonthView> grid_;
    std::string gridJson_;
};
