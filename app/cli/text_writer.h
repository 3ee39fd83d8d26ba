#pragma once
// The companion's output for a reader: lines in Russian, a sun-table time as the window reads
// it ("8:28", or "полярный день" / "полярная ночь").
#include <array>
#include <optional>
#include <string>

#include "cli/companion.h"
#include "core/utf8_out.h"

// How a month is drawn for a reader: today in reverse video on a terminal that takes it.
struct TextLook {
    bool color = false;
    std::optional<YearMonthDay> today;  // as the style shown reads it
};

class TextWriter {
public:
    void Append(std::string& out, const MonthView& v, const TextLook& look = {});
    void Append(std::string& out, const DayView& v);
    void Append(std::string& out, const YearView& v);
    void Append(std::string& out, const SunView& v);
    void Append(std::string& out, const SearchView& v);
    // The twelve months of a year, three across, Monday first.
    void AppendGrid(std::string& out, const YearView& y, const std::array<MonthView, 12>& months,
                    const TextLook& look = {});

private:
    Utf8Out utf8_;
};
