#include <benchmark/benchmark.h>

#include "astro/moon.h"
#include "astro/sun.h"
#include "church/pascha.h"
#include "core/calendar_state.h"
#include "core/time_zone.h"

#include <QFile>

namespace {

void SetUpMonth()
{
    Calendar::Reset();
    Calendar::CurYear = 2002;
    Calendar::CurMonth = 2;
    Calendar::MonthLen = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}

// What a month-grid rebuild pays when the year or the place has changed: 752 sunrise and
// sunset evaluations.
void BM_SunYear(benchmark::State& state)
{
    SetUpMonth();
    for (auto _ : state) {
        Calendar::SunTab = SunTableOf(Calendar::CurYear, Calendar::LocRec);
        benchmark::DoNotOptimize(Calendar::SunTab.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SunYear);

// A new year's table each time: by the zone number and summer rule (arg 0) or by the clocks
// of a zone of the database (arg 1).
void BM_SunYearComputed(benchmark::State& state)
{
    SetUpMonth();
    if (state.range(0)) Calendar::LocRec.Tz = "Europe/Moscow";
    int n = 0;
    for (auto _ : state) {
        Calendar::CurYear = 2002 + (n++ & 1);
        Calendar::SunTab = SunTableOf(Calendar::CurYear, Calendar::LocRec);
        benchmark::DoNotOptimize(Calendar::SunTab.data());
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
    SetUpMonth();
    for (auto _ : state) {
        const int32_t y = Calendar::CurYear, m = Calendar::CurMonth;
        const int len = Calendar::MonthLen[m];
        Calendar::NewMoon[0] = MoonStyleOf(MoonDayOf(y, m, 0), y, m, len);
        Calendar::FullMoon[0] = MoonStyleOf(MoonDayOf(y, m, 2), y, m, len);
        MoonPair(Calendar::NewMoon);
        MoonPair(Calendar::FullMoon);
        benchmark::DoNotOptimize(Calendar::NewMoon.data());
        benchmark::DoNotOptimize(Calendar::FullMoon.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MonthMoons);

void BM_PaschaSet(benchmark::State& state)
{
    SetUpMonth();
    for (auto _ : state) {
        PaschaTexts t = PaschaSet(Calendar::CurYear, Calendar::GrigStyle);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_PaschaSet);

}  // namespace
