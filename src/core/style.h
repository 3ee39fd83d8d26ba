#pragma once
// The reckoning a date is read in or shown in: the new style (Gregorian) or the old (Julian).

enum class Style { Gregorian, Julian };

// Only where a check mark or an option becomes the reckoning; logic takes a Style.
constexpr Style StyleOf(bool gregorian) { return gregorian ? Style::Gregorian : Style::Julian; }
