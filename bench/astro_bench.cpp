#include <benchmark/benchmark.h>

#include "astro/moon.h"
#include "astro/sun.h"
#include "church/pascha.h"
#include "core/calendar_state.h"
#include "core/time_zone.h"

#include <QFile>

namespace {

// The displayed month and place as the grid holds them.
struct Month {
    int32_t year = 2002;
    uint8_t month = 2;
    Calendar::MonthLenTable monthLen = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    Style shown = Style::Gregorian;
    LocRecord loc;
    Calendar::SunTable sunTab{};
    Calendar::MoonDays newMoon{32, 32}, fullMoon{32, 32};
};

// What a month-grid rebuild pays when the year or the place has changed: 752 sunrise and
// sunset evaluations.
void BM_SunYear(benchmark::State& state)
{
    Month g;
    for (auto _ : state) {
        g.sunTab = SunTableOf(g.year, g.loc);
        benchmark::DoNotOptimize(g.sunTab.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SunYear);

// A new year's table each time: by the zone number and summer rule (arg 0) or by the clocks
// of a zone of the database (arg 1).
void BM_SunYearComputed(benchmark::State& state)
{
    Month g;
    if (state.range(0)) g.loc.Tz = "Europe/Moscow";
    int n = 0;
    for (auto _ : state) {
        g.year = 2002 + (n++ & 1);
        g.sunTab = SunTableOf(g.year, g.loc);
        benchmark::DoNotOptimize(g.sunTab.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SunYearComputed)->Arg(0)->Arg(1);

// Reading zone1970.tab and naming its cities in Russian, as the settings' first opening does.
void BM_ZoneCities(benchmark::State& state)
{
    QFile f(ZoneTabPath);
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no zone1970.tab");
        return;
    }
    const QByteArray tab = f.readAll();
    for (auto _ : state) {
        auto cities = ParseZoneTab(tab);
        NameAndSort(cities);
        benchmark::DoNotOptimize(cities.data());
    }
}
BENCHMARK(BM_ZoneCities)->Unit(benchmark::kMillisecond);

// The month's new and full moons, as the grid computes them in the new style.
void BM_MonthMoons(benchmark::State& state)
{
    Month g;
    for (auto _ : state) {
        const int32_t y = g.year, m = g.month;
        const int len = g.monthLen[m];
        g.newMoon[0] = MoonStyleOf(MoonDayOf(y, m, 0), y, m, len);
        g.fullMoon[0] = MoonStyleOf(MoonDayOf(y, m, 2), y, m, len);
        MoonPair(g.newMoon);
        MoonPair(g.fullMoon);
        benchmark::DoNotOptimize(g.newMoon.data());
        benchmark::DoNotOptimize(g.fullMoon.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MonthMoons);

void BM_PaschaSet(benchmark::State& state)
{
    const Month g;
    for (auto _ : state) {
        PaschaTexts t = PaschaSet(g.year, g.shown);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_PaschaSet);

}  // namespace
