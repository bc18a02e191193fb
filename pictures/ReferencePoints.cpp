#include "pictures/ReferencePoints.h"

#include "core/stages/Commands.h"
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
    // Tintrax.out lists the outline in tracing order, and the tables hold it
    // in scanline order by now. "Prikazi trikotnik" runs once more, writing
    // and plotting nothing, and the traced outline is taken on its way; the
    // scene is the same, so every table ends as it was.
    std::vector<PenPoint> points;
    CommandOutput output;
    output.writeFile = WriteNoStageFile;
    output.plot = nullptr;
    output.outlineTraced = [&points] {
        const std::size_t count = std::min(g_outline.size(), static_cast<std::size_t>(std::max(g_outlineCount, 0)));
        for (std::size_t i = 0; i < count; ++i)
            points.push_back({g_outline[i].x, g_outline[i].y, 0.0});
    };
    ShowTriangle(output);
    return points;
}

}  // namespace pictures
