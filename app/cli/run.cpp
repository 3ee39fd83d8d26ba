#include "cli/run.h"

#include "cli/data_files.h"
#include "cli/json_writer.h"
#include "cli/text_writer.h"
#include "holidays/holiday_records.h"

#include <cstdio>
#include <tuple>

namespace {

constexpr size_t kDrainAt = 1 << 20;

YearMonthDay NextDay(Style calendar, YearMonthDay d)
{
    if (++d.day > MonthLength(calendar, d.year, d.month)) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            ++d.year;
        }
    }
    return d;
}

YearMonthDay NextMonth(YearMonthDay d)
{
    if (++d.month > 12) {
        d.month = 1;
        ++d.year;
    }
    return d;
}

bool After(const YearMonthDay& a, const YearMonthDay& b) { return std::tie(a.year, a.month, a.day) > std::tie(b.year, b.month, b.day); }

}  // namespace

int RunRequest(const Invocation& r, std::string& out, const std::function<void(std::string&)>& drain, bool terminal,
               const std::function<void(int)>& finished)
{
    if (r.command == Command::Help || r.command == Command::Version) {
        out += (r.command == Command::Help ? Usage() : VersionText()).toStdString();
        drain(out);
        return 0;
    }
    // The window's start-up reads all three; one that is there but cannot be read would
    // otherwise pass for an empty one (or for the default place).
    const QString fault =
        UnreadableDataFile({QStringLiteral("Calendar.ini"), QStringLiteral("Constprz.dat"), QStringLiteral("Varprz.dat")});
    if (!fault.isEmpty()) {
        const QByteArray m = "dirirezud-cli: " + fault.toUtf8() + '\n';
        std::fwrite(m.constData(), 1, size_t(m.size()), stderr);
        return 2;
    }
    JsonWriter json;
    TextWriter text;
    // Elements of a range are parted by a blank line when they are read, not parsed.
    bool first = true;
    auto print = [&](const auto& view) {
        if (r.json) {
            json.Append(out, view);
        } else {
            if (!first) out += '\n';
            text.Append(out, view);
        }
        first = false;
        if (out.size() >= kDrainAt) drain(out);
    };

    // The companion only reads: each holiday file is read once a run.
    const HolidayReading reading;
    // A range and a year's grid come back to the states of the year and the month they share.
    const bool one = !r.to && !(r.command == Command::Year && r.grid);
    Companion c(r.style, r.place, one ? Companion::Views::One : Companion::Views::Many,
                r.json ? Companion::CellTips::Read : Companion::CellTips::Left);
    const TextLook look{terminal && !r.noColor, c.Today()};
    const YearMonthDay last = r.to.value_or(r.from);
    int status = 0;
    switch (r.command) {
    case Command::Day:
        for (YearMonthDay d = r.from; !After(d, last); d = NextDay(r.style, d)) print(c.Day(d.year, d.month, d.day));
        break;
    case Command::Month:
        for (YearMonthDay d = r.from; !After(d, last); d = NextMonth(d)) {
            if (r.json) {
                print(c.Month(d.year, d.month));
                continue;
            }
            if (d.year != r.from.year || d.month != r.from.month) out += '\n';
            text.Append(out, c.Month(d.year, d.month), look);
            if (out.size() >= kDrainAt) drain(out);
        }
        break;
    case Command::Year:
        for (int y = r.from.year; y <= last.year; ++y) {
            if (!r.grid) {
                print(c.Year(y));
                continue;
            }
            std::array<MonthView, 12> months;
            for (int m = 1; m <= 12; ++m) months[m - 1] = c.Month(y, m);
            if (y != r.from.year) out += '\n';
            text.AppendGrid(out, c.Year(y), months, look);
            if (out.size() >= kDrainAt) drain(out);
        }
        break;
    case Command::Sun:
    {
        SunView v = c.Sun(r.from.year);
        v.all = r.all;
        print(v);
    }
        break;
    case Command::Search: {
        const SearchView v = c.Search(r.text, r.searchYear.value_or(YearOf(::Today())), r.holidays);
        print(v);
        if (v.hits.empty()) status = 1;  // as grep says "nothing found"
        break;
    }
    case Command::Today: {
        const YearMonthDay t = c.Today();
        print(c.Day(t.year, t.month, t.day));
        break;
    }
    case Command::Ics:  // a file of its own: RunIcs
    case Command::Help:
    case Command::Version:
        break;
    }
    drain(out);
    if (!c.Requests().empty()) {
        // A procedure wanted a message box or a dialog: on this path that is a fault of ours.
        std::fputs("dirirezud-cli: внутренняя ошибка: процедура обратилась к экрану\n", stderr);
        status = 70;
    }
    if (finished) finished(status);
    return status;
}
