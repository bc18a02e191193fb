/*
 * Turns a line number of a stage's output file into words, by going back to the global table entry
 * behind that line. The outline and ordering descriptions share one lookup in g_outline, so each
 * is right only while the table is in the order its own file was written in. The intensity
 * description needs no table, because the line number alone settles it.
 */
#include "grading/StageLineMeaning.h"

#include "core/stages/Scene.h"
#include "core/text/PlainNumberText.h"

#include <algorithm>

using namespace core;

namespace grading {

namespace {

// Joined piece by piece for GCC 12 (see tintrax_warnings in CMakeLists.txt).
template <typename... Pieces>
std::string Joined(const Pieces&... pieces)
{
    std::string text;
    (text += ... += pieces);
    return text;
}

// The entry of g_outline a line of the outline or ordering file shows.
const ScanPoint* OutlineEntry(std::int64_t line)
{
    // The count is capped at the table's size, so a larger g_outlineCount cannot lead to an index
    // past the end.
    const std::int64_t count = std::min<std::int64_t>(g_outlineCount, static_cast<std::int64_t>(g_outline.size()));
    if (line < 1 || line > count)
        return nullptr;
    return &g_outline[static_cast<std::size_t>(line - 1)];
}

std::string Row(const ScanPoint& point)
{
    return Joined("row ", std::to_string(point.y));
}

// Which end of its scanline pair an ordered point is: the pair's two
// points are entries 1 and 2, 3 and 4, ... (lines 2 and 3, 4 and 5, ...).
std::string PairEnd(const ScanPoint& point, const ScanPoint& partner)
{
    if (point.x == partner.x)
        return "a point";
    return point.x < partner.x ? "the left point" : "the right point";
}

}  // namespace

std::string OutlineLineMeaning(std::int64_t line)
{
    const ScanPoint* point = OutlineEntry(line);
    if (point == nullptr)
        return {};
    return Joined("outline point ", GroupedNumber(line), ", on edge ", std::to_string(point->edge), ", ", Row(*point));
}

std::string IntensityLineMeaning(std::int64_t line)
{
    if (line < 1 || line > 6)
        return {};
    const std::string vertex = std::to_string((line + 1) / 2);
    return line % 2 == 1 ? Joined("the empty line before vertex ", vertex, "'s intensity")
                         : Joined("the intensity of vertex ", vertex);
}

std::string OrderLineMeaning(std::int64_t line)
{
    const ScanPoint* point = OutlineEntry(line);
    if (point == nullptr)
        return {};
    const std::int64_t entry = line - 1;
    if (entry == 0)
        return Joined("the top point, ", Row(*point));
    const bool firstOfPair = entry % 2 == 1;
    const ScanPoint* partner = OutlineEntry(firstOfPair ? line + 1 : line - 1);
    if (partner == nullptr)
        return Joined("the last point, unpaired, ", Row(*point));
    return Joined(PairEnd(*point, *partner), " of ", Row(*point));
}

std::string SpanLineMeaning(std::int64_t line)
{
    // Line n reads g_spans[n], not n - 1, so a line equal to the table's size is already outside
    // it.
    if (line < 1 || line > g_spanCount || line >= static_cast<std::int64_t>(g_spans.size()))
        return {};
    const ScanPoint& span = g_spans[static_cast<std::size_t>(line)];
    return Joined("span pixel ", GroupedNumber(line), " at x ", std::to_string(span.x), ", y ", std::to_string(span.y));
}

}  // namespace grading
