#include <benchmark/benchmark.h>

#include "church/church_texts.h"
#include "core/calendar_state.h"
#include "search/day_search.h"

namespace {

// The church texts of one day as the panel shows them (feasts, saints, fasts).
void BM_ChurchTextsOfDay(benchmark::State& state)
{
    const int32_t year = 2002;
    const DateValue day = MakeDate(2002, 9, 26);  // Julian 13 September: one of the longest
    for (auto _ : state) {
        ChurchDayTexts t = ChurchTextsOfDay(day, year, Style::Gregorian);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_ChurchTextsOfDay);

// One press of "&Найти день" on the Orthodox tab that finds nothing: all 367 offsets once
// (from offset 0 there is no second round).
void BM_OrthodoxSearchNoHit(benchmark::State& state)
{
    const SearchScope scope{int32_t(state.range(0)), Style::Gregorian, true, {}};
    const QString fragment = QStringLiteral(u"нигде не встречается");
    for (auto _ : state) {
        int16_t pos = -1;
        auto hit = NextSearchHit(fragment, scope, pos);
        benchmark::DoNotOptimize(hit);
    }
    state.SetLabel("367 offsets");
}
BENCHMARK(BM_OrthodoxSearchNoHit)->Arg(2002)->Arg(1900)->Unit(benchmark::kMillisecond);

}  // namespace
