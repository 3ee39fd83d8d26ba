// The companion's command line: any arguments give either a request within the calendar's
// range or a one-line message, and a place given there is always one the record can hold.
#include <cstdlib>
#include <tuple>

#include <QStringList>

#include "cli/args.h"
#include "cli/place.h"
#include "fuzz_support.h"

namespace {

bool ValidDay(const YearMonthDay& d, Style calendar)
{
    return d.year >= 1 && d.year <= 3000 && d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= MonthLength(calendar, d.year, d.month);
}

bool ValidAngle(const Angle& a, int maxDeg)
{
    return a.deg >= 0 && a.min >= 0 && a.min <= 59 && a.deg * 60 + a.min <= maxDeg * 60 && (!a.negative || a.deg >= 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Bytes(data, size);
    QStringList args;
    for (const QByteArray& a : bytes.split('\n')) args << QString::fromUtf8(a);
    if (args.size() > 12) return 0;

    const Parsed p = ParseArguments(args);
    FUZZ_CHECK(bool(p.request) != !p.error.isEmpty());
    if (!p.request) {
        FUZZ_CHECK(!p.error.contains(u'\n'));
        FUZZ_CHECK(ValidUnicode(p.error));
        return 0;
    }
    const Invocation& r = *p.request;
    // The commands that name days (others may come; they name none).
    if (r.command == Command::Day || r.command == Command::Month || r.command == Command::Year ||
        r.command == Command::Sun) {
        FUZZ_CHECK(ValidDay(r.from, r.style));
        if (r.to) {
            FUZZ_CHECK(ValidDay(*r.to, r.style));
            FUZZ_CHECK(std::tie(r.from.year, r.from.month, r.from.day) <= std::tie(r.to->year, r.to->month, r.to->day));
        }
    }
    if (r.command == Command::Ics) FUZZ_CHECK(r.ics.from >= 1 && r.ics.from <= r.ics.to && r.ics.to <= 3000);
    if (r.searchYear) FUZZ_CHECK(*r.searchYear >= 1 && *r.searchYear <= 3000);
    if (r.place.lat) FUZZ_CHECK(ValidAngle(*r.place.lat, 90));
    if (r.place.lon) FUZZ_CHECK(ValidAngle(*r.place.lon, 180));
    if (r.place.zone) FUZZ_CHECK(*r.place.zone >= 1 && *r.place.zone <= 24);

    // The place the companion computes with stays within the ranges of the record.
    const LocRecord rec = LocRecOf(Overridden(PlaceOf(LocRecord{}), r.place));
    FUZZ_CHECK(rec.Shyr_Gr >= -90 && rec.Shyr_Gr <= 90 && rec.Shyr_Min <= 59 && rec.Dol_Gr <= 180 &&
               rec.Dol_Min <= 59 && rec.H_Po >= 1 && rec.H_Po <= 24);
    FUZZ_CHECK(std::abs(rec.Shyr_Gr) * 60 + rec.Shyr_Min <= 90 * 60);
    FUZZ_CHECK(rec.Dol_Gr * 60 + rec.Dol_Min <= 180 * 60);
    return 0;
}
