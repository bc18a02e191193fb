// "Prikazi trikotnik" then "Sencenje" on a scene: through the program's view
// and its command routing, and the same work done the plain way (fprintf
// per line, the quadratic selection, a painter per point) as the yardstick.
#include "bench/BenchScene.h"
#include "bench/BenchWindow.h"
#include "bench/PlotPointWithPainter.h"
#include "core/literal/LiteralCommands.h"
#include "core/stages/Scene.h"
#include "framework/DC.h"
#include "framework/DumpContext.h"
#include "framework/FrameWnd.h"
#include "res/resource.h"
#include "view/TintraxView.h"

#include <QApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace core;

namespace {

// "Prikazi trikotnik" as the view does it, with the literal writers and the
// literal selection. False when a file failed.
bool ShowLiteral(CTintraxView& view)
{
    {
        CClientDC dc(&view);
        view.RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
        // The captions and the light marker the view writes.
        dc.TextOut(10, 10, QStringLiteral("KORA Plivnet"));
        dc.TextOut(10, 25, QStringLiteral("Vaje DOZ 98/99"));
        dc.TextOut(RealToInt(g_light.x), RealToInt(g_light.y), QStringLiteral("Luc"));
    }
    // The literal writer plots the outline through the program's one
    // PlotPoint, not with a painter per point: the yardstick is a little
    // faster than the plain way for it (by the outline's few hundred or
    // thousand points, against the spans' tens of thousands or million).
    return ShowTriangleLiteral();
}

// "Sencenje" as the view does it, with the literal span writer and a
// painter per pixel.
bool ShadeLiteral(CTintraxView& view)
{
    view.MakePens(true);
    const bool written = ShadeTriangleLiteral();
    view.RedrawWindow(RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    for (std::int32_t i = 1; i <= g_spanCount; ++i) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        PlotPointWithPainter(view, span.x, span.y, span.intensity);
    }
    view.MakePens(false);
    return written;
}

// Runs `commands` once per iteration on the scene, then lets the event loop
// show what they painted, as it would after a menu command.
template <typename Commands>
void MeasureCommands(benchmark::State& state, const BenchScene& scene, Commands commands)
{
    BenchWindow* window = BenchWindow::Current();
    if (window == nullptr) {
        state.SkipWithError("the program's window is not open");
        return;
    }
    if (!window->ShowScene(scene)) {
        state.SkipWithError(window->TakeFailure().c_str());
        return;
    }
    for (auto _ : state) {
        const bool done = commands(*window);
        QApplication::processEvents();
        const std::string failure = window->TakeFailure();
        if (!done || !failure.empty()) {
            state.SkipWithError(failure.empty() ? "a stage file could not be written" : failure.c_str());
            return;
        }
    }
    state.counters["span_pixels"] = g_spanCount;
}

void BM_Commands(benchmark::State& state, const BenchScene& scene)
{
    MeasureCommands(state, scene, [](BenchWindow& window) {
        window.Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
        window.Frame().OnCommand(ID_SENCENJE);
        return true;
    });
}

// The two commands with the trace on, written into a file that each run
// starts afresh, as "TINTRAX_DUMP=1 tintrax 2>trace" would write it.
void BM_CommandsTraced(benchmark::State& state, const BenchScene& scene)
{
    const char* const traceName = "trace.txt";
    MeasureCommands(state, scene, [traceName](BenchWindow& window) {
        std::FILE* trace = std::fopen(traceName, "w");
        if (trace == nullptr)
            return false;
        AfxDump().SetFile(trace);
        AfxDump().SetEnabled(true);
        window.Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
        window.Frame().OnCommand(ID_SENCENJE);
        AfxDump().SetEnabled(false);
        AfxDump().SetFile(stderr);
        return std::fclose(trace) == 0;
    });
    std::remove(traceName);
}

void BM_CommandsLiteral(benchmark::State& state, const BenchScene& scene)
{
    MeasureCommands(state, scene, [](BenchWindow& window) {
        const bool shown = ShowLiteral(window.View());
        return ShadeLiteral(window.View()) && shown;
    });
}

}  // namespace

BENCHMARK_CAPTURE(BM_Commands, default, kDefaultScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Commands, fullhd, kFullHdScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommandsTraced, fullhd, kFullHdScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommandsLiteral, default, kDefaultScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CommandsLiteral, fullhd, kFullHdScene)->Unit(benchmark::kMillisecond);
