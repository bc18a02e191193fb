#include "core/stages/OutlineTracer.h"

#include "core/files/ReplacedFile.h"
#include "core/files/StageFileNames.h"
#include "core/stages/PlotPoint.h"
#include "core/stages/Scene.h"
#include "core/stages/WorkBound.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using namespace core;

void TraceOutline()
{
    // The z coordinates play no part in tracing.
    const Vec3 v1 = g_vertex[1];
    const Vec3 v2 = g_vertex[2];
    const Vec3 v3 = g_vertex[3];
    // The number of points is known before tracing, so the table grows at
    // most once. A scene beyond the work bound is left to grow as it goes.
    const std::int64_t needed = TriangleOutlinePointsNeeded(v1.y, v2.y, v3.y);
    if (needed <= kMaxOutlinePoints)
        g_outline.reserve(static_cast<std::size_t>(g_outlineCount) + static_cast<std::size_t>(needed));

    TraceEdge(v1.x, v1.y, v2.x, v2.y, 1);
    TraceEdge(v2.x, v2.y, v3.x, v3.y, 2);
    TraceEdge(v3.x, v3.y, v1.x, v1.y, 3);
}

void TraceEdge(double xa, double ya, double xb, double yb, std::int16_t edge)
{
    // The edge always runs downwards; equal rows are left as they are.
    if (ya > yb) {
        std::swap(xa, xb);
        std::swap(ya, yb);
    }
    // A horizontal edge divides by zero on purpose: its one point gets the
    // x NaN, which RealToInt turns into column 0.
    const double m = (xb - xa) / (yb - ya);
    const double q = xa - m * ya;

    for (double y = ya; y <= yb; y = y + 1) {
        // The count is a signed 32-bit number; an outline this large could
        // not be held anyway, so tracing stops rather than overflow it.
        if (g_outlineCount == std::numeric_limits<std::int32_t>::max())
            return;
        double x = m * y + q;
        double whole = 0.0;
        // modf keeps the sign of x, so a negative x is never rounded here
        // and is truncated toward zero below.
        if (std::modf(x, &whole) > 0.5)
            x = x + 1;
        StoreOutlinePoint(RealToInt(x), RealToInt(y), g_outlineCount, edge);
        g_outlineCount = g_outlineCount + 1;
    }
}

void StoreOutlinePoint(std::int32_t x, std::int32_t y, std::int32_t index, std::int16_t edge)
{
    if (index < 0)
        return;
    const auto slot = static_cast<std::size_t>(index);
    if (slot >= g_outline.size())
        g_outline.resize(slot + 1);
    ScanPoint& point = g_outline[slot];
    point.x = x;
    point.y = y;
    point.edge = edge;
}

namespace {

// The count is trusted only as far as the table reaches.
std::size_t UsableOutlinePoints()
{
    return std::min(g_outline.size(), static_cast<std::size_t>(std::max(g_outlineCount, 0)));
}

}  // namespace

std::optional<FileError> WriteOutlineFile(PlotTarget plot, const StageFileWriter& writeFile)
{
    if (plot != nullptr) {
        const std::size_t count = UsableOutlinePoints();
        for (std::size_t i = 0; i < count; ++i)
            plot(g_outline[i].x, g_outline[i].y, 0.0);
    }
    return writeFile(kOutlineFileName, AppendOutlineLines);
}

void AppendOutlineLines(ReplacedFile& file)
{
    const std::size_t count = UsableOutlinePoints();
    for (std::size_t i = 0; i < count; ++i) {
        const ScanPoint& point = g_outline[i];
        file.AppendInt(point.x);
        file.Append(", ");
        file.AppendInt(point.y);
        file.Append(" \n");
    }
}
