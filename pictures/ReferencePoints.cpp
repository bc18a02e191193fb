/*
 * Turns span and outline points into the pen points that pictures are painted from; outline points
 * carry no intensity of their own and get 0.
 */
#include "pictures/ReferencePoints.h"

#include "core/stages/Scene.h"
#include "core/text/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>

using namespace core;

namespace pictures {

namespace {

double AsPrinted(double intensity)
{
    std::array<char, kMaxNumberText> text{};
    const char* end = WriteFixed6(text.data(), intensity);
    // Starts as the unrounded value, which from_chars leaves in place if it cannot parse the text.
    double printed = intensity;
    std::from_chars(text.data(), end, printed);
    return printed;
}

}  // namespace

std::vector<PenPoint> ReferenceSpanPoints()
{
    std::vector<PenPoint> points;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const auto count = static_cast<std::size_t>(std::max(g_spanCount, 0));
    points.reserve(count);
    // Entry 0 is skipped, and the second test ends the loop at the table's end if the count runs
    // past it.
    for (std::size_t i = 1; i <= count && i < g_spans.size(); ++i)
        points.push_back({g_spans[i].x, g_spans[i].y, AsPrinted(g_spans[i].intensity)});
    return points;
}

std::vector<PenPoint> ReferenceOutlinePoints(const std::vector<ScanPoint>& traced)
{
    std::vector<PenPoint> points;
    points.reserve(traced.size());
    for (const ScanPoint& point : traced)
        points.push_back({point.x, point.y, 0.0});
    return points;
}

}  // namespace pictures
