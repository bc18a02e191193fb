// One plotted point with the trace off: the view's PlotPoint, with the pen
// ramp made as during shading, over the pixels of the built-in triangle.
#include "bench/BenchScene.h"
#include "bench/BenchWindow.h"
#include "core/stages/Commands.h"
#include "core/stages/Scene.h"
#include "view/TintraxView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// The span table of the scene, built without writing or painting anything.
void BuildSpanTable(const BenchScene& scene)
{
    LoadScene(scene);
    CommandOutput output;
    output.writeFile = WriteNoStageFile;
    output.plot = nullptr;
    ShowTriangle(output);
    ShadeTriangle(output);
}

void BM_PlotPoint(benchmark::State& state)
{
    BenchWindow* window = BenchWindow::Current();
    if (window == nullptr || !window->ShowScene(kDefaultScene)) {
        state.SkipWithError("the program's window is not open");
        return;
    }
    BuildSpanTable(kDefaultScene);
    if (g_spanCount < 1) {
        state.SkipWithError("the built-in triangle gave no span pixels");
        return;
    }
    CTintraxView& view = window->View();
    view.MakePens(true);
    std::int32_t i = 1;
    for (auto _ : state) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        view.PlotPoint(span.x, span.y, span.intensity);
        i = i < g_spanCount ? i + 1 : 1;
    }
    view.MakePens(false);
    QApplication::processEvents();
}

}  // namespace

BENCHMARK(BM_PlotPoint);
