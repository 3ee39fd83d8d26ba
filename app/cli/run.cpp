#include "cli/run.h"

#include "cli/format.h"

#include <cstdio>
#include <tuple>

namespace {

constexpr qsizetype kDrainAt = 1 << 20;

Ymd NextDay(bool julian, Ymd d)
{
    if (++d.d > MonthLength(julian, d.y, d.m)) {
        d.d = 1;
        if (++d.m > 12) {
            d.m = 1;
            ++d.y;
        }
    }
    return d;
}

Ymd NextMonth(Ymd d)
{
    if (++d.m > 12) {
        d.m = 1;
        ++d.y;
    }
    return d;
}

bool After(const Ymd& a, const Ymd& b) { return std::tie(a.y, a.m, a.d) > std::tie(b.y, b.m, b.d); }

}  // namespace

int RunRequest(const Invocation& r, QByteArray& out, const std::function<void(QByteArray&)>& drain)
{
    // Elements of a range are parted by a blank line when they are read, not parsed.
    bool first = true;
    auto print = [&](const auto& view) {
        if (r.json) {
            AppendJson(out, view);
        } else {
            if (!first) out += '\n';
            AppendText(out, view);
        }
        first = false;
        if (out.size() >= kDrainAt) drain(out);
    };

    Companion c(r.julian, r.place);
    const Ymd last = r.to.value_or(r.from);
    switch (r.command) {
    case Command::Day:
        for (Ymd d = r.from; !After(d, last); d = NextDay(r.julian, d)) print(c.Day(d.y, d.m, d.d));
        break;
    case Command::Month:
        for (Ymd d = r.from; !After(d, last); d = NextMonth(d)) print(c.Month(d.y, d.m));
        break;
    case Command::Year:
        for (int y = r.from.y; y <= last.y; ++y) print(c.Year(y));
        break;
    case Command::Sun:
        print(c.Sun(r.from.y));
        break;
    case Command::Search:
        print(c.Search(r.text, r.searchYear.value_or(YearOf(::Today())), r.holidays));
        break;
    case Command::Today: {
        const DateFields t = c.Today();
        print(c.Day(t.y, t.m, t.d));
        break;
    }
    case Command::Help:
        out += Usage().toUtf8();
        break;
    }
    drain(out);
    if (!c.Requests().empty()) {
        // A procedure wanted a message box or a dialog: on this path that is a fault of ours.
        std::fputs("dirirezud-cli: внутренняя ошибка: процедура обратилась к экрану\n", stderr);
        return 70;
    }
    return 0;
}
