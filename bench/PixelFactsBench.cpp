// The pixel inspector after "Sencenje": the first lookup, which builds the
// span index (the commands themselves only mark it out of date), and a
// lookup on a built index, as each tooltip makes one.
#include "bench/BenchScene.h"
#include "bench/BenchWindow.h"
#include "core/stages/Scene.h"
#include "framework/FrameWnd.h"
#include "res/resource.h"
#include "view/PixelFacts.h"
#include "view/TintraxView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// Shows and shades the scene once; false, with the reason in the state,
// when that failed.
bool ShadeOnce(benchmark::State& state, const BenchScene& scene)
{
    BenchWindow* window = BenchWindow::Current();
    if (window == nullptr) {
        state.SkipWithError("the program's window is not open");
        return false;
    }
    if (!window->ShowScene(scene)) {
        state.SkipWithError(window->TakeFailure().c_str());
        return false;
    }
    window->Frame().OnCommand(ID_PRIKAZI_TRIKOTNIK);
    window->Frame().OnCommand(ID_SENCENJE);
    QApplication::processEvents();
    if (const std::string failure = window->TakeFailure(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return false;
    }
    return true;
}

// The client pixel of the middle span entry, so that the lookup finds one.
std::pair<int, int> MiddleSpanPixel()
{
    const ScanPoint& span = g_spans[static_cast<std::size_t>(g_spanCount / 2 + 1)];
    return {span.x + 1, span.y + 1};
}

void BM_InspectorFirstLookup(benchmark::State& state, const BenchScene& scene)
{
    if (!ShadeOnce(state, scene))
        return;
    PixelFacts& inspector = BenchWindow::Current()->View().Inspector();
    const auto [x, y] = MiddleSpanPixel();
    const PixelFacts::PenColours pens{};
    for (auto _ : state) {
        inspector.NoteSpans(pens);  // what "Sencenje" does to the index
        benchmark::DoNotOptimize(inspector.Facts(x, y));
    }
    state.counters["span_pixels"] = g_spanCount;
}

void BM_InspectorLookup(benchmark::State& state, const BenchScene& scene)
{
    if (!ShadeOnce(state, scene))
        return;
    PixelFacts& inspector = BenchWindow::Current()->View().Inspector();
    const auto [x, y] = MiddleSpanPixel();
    inspector.Facts(x, y);
    for (auto _ : state)
        benchmark::DoNotOptimize(inspector.Facts(x, y));
}

}  // namespace

BENCHMARK_CAPTURE(BM_InspectorFirstLookup, default, kDefaultScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InspectorFirstLookup, fullhd, kFullHdScene)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InspectorLookup, fullhd, kFullHdScene)->Unit(benchmark::kMicrosecond);
