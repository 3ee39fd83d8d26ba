// One user event through the real widgets, from the event to the window repainted (offscreen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "ui/app_setup.h"
#include "ui/day_grid.h"
#include "ui/frm_main.h"

namespace {

// Runs the event loop until the repaint that the event asked for is done.
void Repainted() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

struct Shown {
    FrmMain w;
    Shown()
    {
        w.show();
        if (!QTest::qWaitForWindowExposed(&w)) qFatal("the window did not show");
        Repainted();
    }
    DayGrid* Grid() { return w.findChild<DayGrid*>(); }
    // A click in the middle of the day's cell.
    void Click(const QString& day)
    {
        DayGrid* g = Grid();
        for (GridCell* c : g->Cells())
            if (c->objectName() == QLatin1String("lblDay") && c->look.text == day)
                QTest::mouseClick(g, Qt::LeftButton, {}, c->look.rect.center() - g->pos());
    }
};

void BM_DayClick(benchmark::State& state)
{
    Shown s;
    bool other = false;
    for (auto _ : state) {
        other = !other;
        s.Click(other ? "10" : "20");
        Repainted();
    }
}
BENCHMARK(BM_DayClick)->Unit(benchmark::kMicrosecond);

void BM_MonthChosen(benchmark::State& state)
{
    Shown s;
    auto* month = s.w.findChild<QComboBox*>("cboMonth");
    int m = 0;
    for (auto _ : state) {
        m = (m + 1) % 12;
        month->setCurrentIndex(m);
        emit month->activated(m);
        Repainted();
    }
}
BENCHMARK(BM_MonthChosen)->Unit(benchmark::kMicrosecond);

void BM_GridKey(benchmark::State& state)
{
    Shown s;
    s.w.activateWindow();
    if (!QTest::qWaitForWindowActive(&s.w)) state.SkipWithError("the window is not active");
    // A click on a day leaves the keyboard on the grid; the arrows then move the selected day.
    s.Click("22");
    Repainted();
    if (QApplication::focusWidget() != s.Grid()) state.SkipWithError("the keyboard is not on the grid");
    bool down = false;
    for (auto _ : state) {
        down = !down;
        QTest::keyClick(QApplication::focusWidget(), down ? Qt::Key_Down : Qt::Key_Up);
        Repainted();
    }
}
BENCHMARK(BM_GridKey)->Unit(benchmark::kMicrosecond);

// The year box's list opened for the first time in a window, to its list painted.
void BM_YearListFirstOpened(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Shown>();
        auto* year = s->w.findChild<QComboBox*>("cboYear");
        state.ResumeTiming();
        year->showPopup();
        Repainted();
        state.PauseTiming();
        year->hidePopup();
        s.reset();
        Repainted();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_YearListFirstOpened)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpApplication(app);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    SetTodayClock([] { return MakeDate(2026, 12, 22); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
