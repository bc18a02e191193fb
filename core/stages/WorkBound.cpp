#include "core/stages/WorkBound.h"

#include "core/stages/SpanLayout.h"
#include "core/text/PlainNumberText.h"

#include <cmath>
#include <limits>
#include <new>
#include <string>
#include <utility>

using namespace core;

namespace {

bool IsTraceableRow(double row)
{
    return std::isfinite(row) && std::fabs(row) < kMaxRowMagnitude;
}

// The tracer's row loop, counted rather than worked out: a step of 1 does
// not always land where floor(|dy|) + 1 says. Across a power of two y + 1
// rounds to the coarser grid, so from 2^52 - 0.5 the next row is 2^52, not
// 2^52 + 0.5, and the edge gets a point more than the difference promises.
// Only for rows the tracer can step through, where each step moves y.
std::int64_t CountRowSteps(double ya, double yb)
{
    if (ya > yb)
        std::swap(ya, yb);
    std::int64_t steps = 0;
    for (double y = ya; y <= yb; y = y + 1)
        ++steps;
    return steps;
}

}  // namespace

std::int64_t OutlinePointsNeeded(double ya, double yb)
{
    // Beyond 2^62 the count no longer fits comfortably in 64 bits; such an
    // edge (and a NaN or infinite one) counts as more than any limit.
    constexpr double countable = 4611686018427387904.0;
    const double rows = std::fabs(yb - ya);
    if (!(rows < countable))
        return std::numeric_limits<std::int64_t>::max();
    const std::int64_t estimate = static_cast<std::int64_t>(std::floor(rows)) + 1;
    // Far beyond the limit a point or two of rounding cannot bring an edge
    // back within it, and stepping through it would take long.
    if (estimate > 2 * kMaxOutlinePoints || !IsTraceableRow(ya) || !IsTraceableRow(yb))
        return estimate;
    return CountRowSteps(ya, yb);
}

std::int64_t TriangleOutlinePointsNeeded(double y1, double y2, double y3)
{
    const std::int64_t edges[] = {OutlinePointsNeeded(y1, y2), OutlinePointsNeeded(y2, y3), OutlinePointsNeeded(y3, y1)};
    std::int64_t total = 0;
    for (const std::int64_t edge : edges) {
        if (edge > std::numeric_limits<std::int64_t>::max() - total)
            return std::numeric_limits<std::int64_t>::max();
        total += edge;
    }
    return total;
}

std::optional<SceneRefusal> CheckOutlineBound()
{
    for (int k = 1; k <= 3; ++k) {
        const double row = g_vertex[k].y;
        if (!IsTraceableRow(row))
            return SceneRefusal{"Vertex " + IntText(k) + " lies on row " + ShortestRealText(row)
                + "; a row must be a finite number below " + ShortestRealText(kMaxRowMagnitude)
                + " in magnitude."};
    }
    const std::int64_t needed = TriangleOutlinePointsNeeded(g_vertex[1].y, g_vertex[2].y, g_vertex[3].y);
    if (needed > kMaxOutlinePoints)
        return SceneRefusal{"The triangle needs " + IntText(needed) + " outline points; the limit is "
            + IntText(kMaxOutlinePoints) + "."};
    return std::nullopt;
}

std::optional<SceneRefusal> CheckSpanBound()
{
    const std::int64_t needed = SpanEntriesNeeded(g_outline, g_outlineCount);
    if (needed > kMaxSpanEntries)
        return SceneRefusal{"The triangle needs " + IntText(needed) + " span entries; the limit is "
            + IntText(kMaxSpanEntries) + "."};
    return std::nullopt;
}

std::optional<SceneRefusal> ReserveSpanTable()
{
    const std::int64_t needed = SpanEntriesNeeded(g_outline, g_outlineCount);
    try {
        // Entry 0 is never used but is there.
        g_spans.reserve(static_cast<std::size_t>(needed) + 1);
    } catch (const std::bad_alloc&) {
        return SceneRefusal{"There is not enough memory for " + IntText(needed) + " span entries."};
    }
    return std::nullopt;
}
