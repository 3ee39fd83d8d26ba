#pragma once
// Data read back from the texts the window shows, so that a script gets the same values
// without parsing Russian captions itself.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "cli/companion.h"
#include "core/month_names.h"

struct ClockTime {
    int hour = 0, minute = 0;
};

// A sunrise, a sunset, or neither: a polar day or night.
struct SunReading {
    std::optional<ClockTime> rise, set, length;
    QString polar;  // "day", "night", or empty
};
// The three sun lines of the day view ("Восход  8 : 20", or " Полярный" / "     день").
SunReading SunOfLines(const QString& rise, const QString& set, const QString& length);
// A day cell's tool tip ("Солнце: восход -  8:28; заход - 15:58", or "Полярная ночь").
SunReading SunOfTooltip(const QString& tooltip);

// The place's sun times are those of its zone of the database, not of its zone number.
bool TimesByZone(const Place& p);

// 0 for a new or a full moon, 1..4 for the quarters; nullopt for a caption it does not know.
std::optional<int> MoonQuarter(const QString& caption);

// The date in an Easter caption ("Православная - 5 мая") of the year shown.
std::optional<YearMonthDay> PaschaOfCaption(const QString& caption, int year);

// The Eastern year named by the two Eastern texts of a year.
struct EasternYear {
    QString animal, element, colour, chineseName;
    std::optional<YearMonthDay> starts;
};
std::optional<EasternYear> EasternYearOf(const std::array<QString, 2>& texts, int year);

// The lines of a text parted by carriage returns or line feeds, empty lines left out.
QStringList TextLines(const QString& text);

// 1..12 for a Russian month name, its genitive or an abbreviation of at least three letters
// (with or without a full stop), in any letter case.
std::optional<int> MonthOfName(const QString& text);
