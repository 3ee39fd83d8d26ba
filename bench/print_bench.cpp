// The printed pages: reading a month or a year off the form, and drawing a PDF of them.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "ui/page_painter.h"
#include "forms/print_pages.h"
#include "forms/form_host.h"

namespace {

struct Started {
    QTemporaryDir dir;
    QString old = QDir::currentPath();
    FormHost host;
    Started()
    {
        QDir::setCurrent(dir.path());
        SetTodayClock([] { return MakeDate(2026, 12, 22); });
        host.frmMain.Form_Load();
    }
    ~Started()
    {
        host.frmMain.Form_Unload();
        SetTodayClock(nullptr);
        QDir::setCurrent(old);
    }
};

// Fonts and painting need an application object; the first drawing benchmark makes one.
void NeedGui()
{
    static int argc = 1;
    static char name[] = "dirirezud_bench";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

void BM_MonthPage(benchmark::State& state)
{
    Started s;
    for (auto _ : state) benchmark::DoNotOptimize(MonthPageOf(s.host.frmMain, 2026, 12));
}
BENCHMARK(BM_MonthPage)->Unit(benchmark::kMillisecond);

void BM_YearPage(benchmark::State& state)
{
    Started s;
    for (auto _ : state) benchmark::DoNotOptimize(YearPageOf(s.host.frmMain, 2027));
}
BENCHMARK(BM_YearPage)->Unit(benchmark::kMillisecond);

void BM_PdfOfMonth(benchmark::State& state)
{
    NeedGui();
    Started s;
    PrintJob job;
    job.month = MonthPageOf(s.host.frmMain, 2026, 12);
    for (auto _ : state) benchmark::DoNotOptimize(PdfOf(job));
}
BENCHMARK(BM_PdfOfMonth)->Unit(benchmark::kMillisecond);

void BM_PdfOfYear(benchmark::State& state)
{
    NeedGui();
    Started s;
    PrintJob job;
    job.kind = PrintJob::Year;
    job.year = YearPageOf(s.host.frmMain, 2027);
    for (auto _ : state) benchmark::DoNotOptimize(PdfOf(job));
}
BENCHMARK(BM_PdfOfYear)->Unit(benchmark::kMillisecond);

}  // namespace
