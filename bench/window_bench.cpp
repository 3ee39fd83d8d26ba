#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/style_shift.h"
#include "forms/main/frm_main_model.h"

namespace {

struct Started {
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    FrmMainModel model;
    Started()
    {
        QDir::setCurrent(dir.path());
        SetTodayClock([] { return MakeDate(2002, 1, 15); });
        model.Form_Load();
    }
    ~Started()
    {
        model.Form_Unload();
        SetTodayClock(nullptr);
        QDir::setCurrent(old);
    }
};

void BM_MonthChange(benchmark::State& state)
{
    Started s;
    int m = 0;
    for (auto _ : state) {
        m = (m + 1) % 12;
        s.model.cboMonth.select(m);  // MonthSet through the box's handler
        s.model.DaySet(true, false);
    }
}
BENCHMARK(BM_MonthChange);

void BM_DayClick(benchmark::State& state)
{
    Started s;
    int i = 0;
    for (auto _ : state) {
        i = i == 10 ? 20 : 10;
        s.model.lblDay_Click(i);
    }
}
BENCHMARK(BM_DayClick);

}  // namespace
