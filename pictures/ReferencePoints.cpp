#include "pictures/ReferencePoints.h"

#include "core/stages/OutlineTracer.h"
#include "core/stages/Scene.h"
#include "core/text/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

double AsPrinted(double intensity)
{
    std::array<char, kMaxNumberText> text{};
    const char* end = WriteFixed6(text.data(), intensity);
    double printed = intensity;
    std::from_chars(text.data(), end, printed);
    return printed;
}

}  // namespace

std::vector<PenPoint> ReferenceSpanPoints()
{
    std::vector<PenPoint> points;
    const auto count = static_cast<std::size_t>(std::max(g_spanCount, 0));
    points.reserve(count);
    for (std::size_t i = 1; i <= count && i < g_spans.size(); ++i)
        points.push_back({g_spans[i].x, g_spans[i].y, AsPrinted(g_spans[i].intensity)});
    return points;
}

std::vector<PenPoint> ReferenceOutlinePoints()
{
    const std::vector<ScanPoint> ordered = g_outline;
    const std::int32_t orderedCount = g_outlineCount;
    g_outlineCount = 0;
    TraceOutline(g_vertex[1].x, g_vertex[1].y, g_vertex[2].x, g_vertex[2].y, g_vertex[3].x, g_vertex[3].y);
    std::vector<PenPoint> points;
    const std::size_t count = std::min(g_outline.size(), static_cast<std::size_t>(std::max(g_outlineCount, 0)));
    for (std::size_t i = 0; i < count; ++i)
        points.push_back({g_outline[i].x, g_outline[i].y, 0.0});
    g_outline = ordered;
    g_outlineCount = orderedCount;
    return points;
}
