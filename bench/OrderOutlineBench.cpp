// The scanline ordering of outlines of N points, with its ordering file:
// the O(n log n) selection against the literal quadratic one.
#include "core/literal/ScanlineOrderingLiteral.h"
#include "core/stages/OutlineTracer.h"
#include "core/stages/ScanlineOrdering.h"
#include "core/stages/Scene.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace core;

namespace {

// The traced outline of a triangle with exactly `points` outline points (an
// even number of at least 4): its apex on row 0, its two long edges giving
// half the points each but one, and a bottom edge less than a row tall that
// gives the last point. It is as wide as it is tall, twice over, like the
// built-in triangle.
std::vector<ScanPoint> OutlineOfSize(std::int64_t points)
{
    const double height = static_cast<double>((points - 2) / 2);
    g_outline.clear();
    g_outlineCount = 0;
    g_vertex[1] = {height, 0.0, 0.0};
    g_vertex[2] = {0.0, height + 0.5, 0.0};
    g_vertex[3] = {2 * height, height - 0.4, 0.0};
    TraceOutline();
    g_outline.resize(static_cast<std::size_t>(g_outlineCount));
    return std::move(g_outline);
}

// Runs `order` on a fresh copy of the traced outline in g_outline in every
// iteration; the copying is not timed.
template <typename Order>
void MeasureOrdering(benchmark::State& state, Order order)
{
    const std::vector<ScanPoint> traced = OutlineOfSize(state.range(0));
    if (static_cast<std::int64_t>(traced.size()) != state.range(0)) {
        state.SkipWithError(("the triangle gave " + std::to_string(traced.size()) + " points").c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        g_outline = traced;
        g_outlineCount = static_cast<std::int32_t>(traced.size());
        state.ResumeTiming();
        if (!order()) {
            state.SkipWithError("the ordering file could not be written");
            return;
        }
    }
}

void BM_OrderOutline(benchmark::State& state)
{
    MeasureOrdering(state, [] { return !OrderOutline().has_value(); });
}

void BM_OrderOutlineReference(benchmark::State& state)
{
    MeasureOrdering(state, [] {
        OrderOutlineLiteral(g_outline, g_outlineCount);
        return WriteOrderFileLiteral(g_outline, g_outlineCount);
    });
}

}  // namespace

BENCHMARK(BM_OrderOutline)->Arg(300)->Arg(3000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrderOutlineReference)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
