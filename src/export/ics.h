#pragma once
// The church year and the user's holidays as an iCalendar (RFC 5545) file, for any calendar
// application. Dates are the Gregorian civil dates on which the days fall, whatever style the
// user reads; the descriptions name the day in both styles.
#include <QByteArray>
#include <QString>
#include <functional>

#include "core/calendar_state.h"
#include "core/style.h"

struct IcsOptions {
    int from = 0, to = 0;       // Gregorian years, 1..3000
    Style style = Style::Gregorian;  // the style named first where a date is quoted
    bool feasts = true, fasts = true, saints = true, holidays = true, moon = false;
    bool fasting = false;       // each fast day as an event of its own
    QString stamp;              // DTSTAMP, "YYYYMMDDTHHMMSSZ"
};

// What the Orthodox page shows for one day: lines separated by a lone CR.
struct ChurchDay {
    QString feasts, saints, fasts;
    // The fasting line of the day, or empty; whether it is a fast day; the week line.
    QString fasting;
    bool fastDay = false;
    QString week;
};
using ChurchSource = std::function<ChurchDay(int64_t dayNumber)>;  // days from 30 Dec 1899

// One content line, escaped (unless told not to), in UTF-8, folded at 75 octets (never inside
// a UTF-8 character), CRLF, as the whole file writes each of its lines.
QByteArray IcsLine(const QByteArray& name, const QString& value, bool escape = true);
QByteArray IcsDate(int64_t dayNumber);  // YYYYMMDD

// Writes the whole calendar to sink in pieces. The holiday files must be open (read-only will do).
// A church period that crosses an end of the range is written whole, from its true first day
// (which names its UID) to its true last, so that the files of two ranges agree on it; a day's
// feast event is titled by its great feast (a line in capitals) where it has one.
void WriteIcs(const IcsOptions& o, const ChurchSource& church, const std::function<void(const QByteArray&)>& sink);

// The church texts of each Gregorian day as the day view shows them when that day is selected
// in the new style.
class DayViewChurch {
public:
    DayViewChurch() = default;
    // Only the fast days' own events name the week line: without them it is not worked out.
    explicit DayViewChurch(const IcsOptions& o) : week(o.fasting) {}
    ChurchDay operator()(int64_t dayNumber) const;
    bool week = true;  // the week line too
};
