// A step of "Sencenje" stepped through, at full HD (about a million span
// pixels): the next row (F10), the next pixel (F11) and back a row
// (Shift+F10), each through the program's view and its command routing,
// with the repaint the event loop then makes. A step must paint well within
// a frame of the screen (16 ms).
#include "bench/BenchScene.h"
#include "bench/BenchWindow.h"
#include "core/stages/Scene.h"
#include "framework/FrameWnd.h"
#include "res/resource.h"
#include "view/TintraxView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The scene shown and the stepping started; false, with the state told,
// when the window could not show it.
bool StartStepping(benchmark::State& state, BenchWindow*& window)
{
    window = BenchWindow::Current();
    if (window == nullptr) {
        state.SkipWithError("the program's window is not open");
        return false;
    }
    if (!window->ShowScene(kFullHdScene)) {
        state.SkipWithError(window->TakeFailure().c_str());
        return false;
    }
    window->Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    window->Frame().OnCommand(ID_SENCENJE_PO_KORAKIH);
    QApplication::processEvents();
    const std::string failure = window->TakeFailure();
    if (!failure.empty() || window->View().Steps() == nullptr) {
        state.SkipWithError(failure.empty() ? "the stepping did not start" : failure.c_str());
        return false;
    }
    return true;
}

// Sends the step `command` once per iteration; when the stepping reaches
// its end it starts again, outside the measured time.
void MeasureStep(benchmark::State& state, unsigned command)
{
    BenchWindow* window = nullptr;
    if (!StartStepping(state, window))
        return;
    std::int64_t painted = 0;
    for (auto _ : state) {
        const ShadingSteps* steps = window->View().Steps();
        if (steps == nullptr || steps->AtEnd()) {
            state.PauseTiming();
            window->Frame().OnCommand(ID_SENCENJE_PO_KORAKIH);
            QApplication::processEvents();
            state.ResumeTiming();
            steps = window->View().Steps();
        }
        const std::int32_t before = steps->Painted();
        window->Frame().OnCommand(command);
        QApplication::processEvents();
        painted += window->View().Steps()->Painted() - before;
    }
    state.counters["pixels_per_step"] = benchmark::Counter(static_cast<double>(painted), benchmark::Counter::kAvgIterations);
    window->Frame().OnCommand(ID_USTAVI_KORAKE);
}

void BM_StepRow(benchmark::State& state)
{
    MeasureStep(state, ID_NASLEDNJA_VRSTICA);
}

void BM_StepPixel(benchmark::State& state)
{
    MeasureStep(state, ID_NASLEDNJA_TOCKA);
}

// Back a row from the bottom, the costliest case: the rows left (all but
// the widest) are painted again on a cleared window. The row is painted
// again outside the measured time.
void BM_StepBackRow(benchmark::State& state)
{
    BenchWindow* window = nullptr;
    if (!StartStepping(state, window))
        return;
    window->Frame().OnCommand(ID_DO_KONCA);
    window->Frame().OnCommand(ID_SENCENJE_PO_KORAKIH);
    const ShadingSteps* steps = window->View().Steps();
    const std::size_t rows = steps->Rows().size();
    for (std::size_t i = 0; i < rows; ++i)
        window->Frame().OnCommand(ID_NASLEDNJA_VRSTICA);
    QApplication::processEvents();
    std::int32_t repainted = 0;
    for (auto _ : state) {
        window->Frame().OnCommand(ID_VRSTICA_NAZAJ);
        QApplication::processEvents();
        state.PauseTiming();
        repainted = window->View().Steps()->Painted();
        window->Frame().OnCommand(ID_NASLEDNJA_VRSTICA);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["pixels_repainted"] = repainted;
    window->Frame().OnCommand(ID_USTAVI_KORAKE);
}

}  // namespace

BENCHMARK(BM_StepRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepPixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepBackRow)->Unit(benchmark::kMillisecond);
