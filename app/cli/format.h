#pragma once
// The companion's two ways of printing: readable lines, and one JSON object per element.
#include <optional>
#include <string>

#include "cli/companion.h"

// Dates are written "2002-01-15": four digits of the astronomical year (1 BC is 0000); a
// sun-table time as a clock time of day, "8:28:44", or "polar day" / "polar night".

// Each appends one JSON object and a line feed.
void AppendJson(std::string& out, const MonthView& v);
void AppendJson(std::string& out, const DayView& v);
void AppendJson(std::string& out, const YearView& v);
void AppendJson(std::string& out, const SunView& v);
void AppendJson(std::string& out, const SearchView& v);

// How a month is drawn for a reader: today in reverse video on a terminal that takes it.
struct TextLook {
    bool color = false;
    std::optional<DateFields> today;  // as the style shown reads it
};

void AppendText(std::string& out, const MonthView& v, const TextLook& look = {});
void AppendText(std::string& out, const DayView& v);
void AppendText(std::string& out, const YearView& v);
void AppendText(std::string& out, const SunView& v);
void AppendText(std::string& out, const SearchView& v);
// The twelve months of a year, three across, Monday first.
void AppendGrid(std::string& out, const YearView& y, const std::array<MonthView, 12>& months, const TextLook& look = {});
