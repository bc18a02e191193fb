/*
 * Words the state of the stepping as six strings for a panel. The painted count leads to a row,
 * the row to its two ends in the span table and to the outline entries beside them, and the
 * pixel's place in the row decides which interpolation is written out. The helpers only format:
 * the result after each equals sign is the stored intensity, not a value worked out again from the
 * printed numbers. Nothing is kept between calls, so the steps, scene, outline and spans passed in
 * must come from the same shading run.
 */
#include "view/StepFacts.h"

#include "core/stages/EdgeEnds.h"
#include "core/stages/PenRamp.h"
#include "core/text/PlainNumberText.h"

using namespace core;

namespace {

const ScanPoint& At(const std::vector<ScanPoint>& table, std::int64_t entry)
{
    // An entry outside the table gets this default point, so callers need no range check of their
    // own. It is static because a reference is returned, and one to a local would dangle.
    static const ScanPoint none;
    return entry >= 0 && static_cast<std::size_t>(entry) < table.size() ? table[static_cast<std::size_t>(entry)] : none;
}

// "test.out" lists the ordered outline from entry 0, one line each.
std::string EndLine(const char* name, const ScanPoint& end, const ScanPoint& outlinePoint, std::int32_t outlineEntry)
{
    return std::string(name) + ": x " + IntText(end.x) + ", y " + IntText(end.y) + ", intensity " +
        FixedText(end.intensity) + " (test.out line " + IntText(std::int64_t{outlineEntry} + 1) + ", edge " +
        IntText(outlinePoint.edge) + ")";
}

// I = (1 / (Vb.y - Va.y)) x ((P.y - Va.y) x Ib + (Vb.y - P.y) x Ia), the
// intensity of an end along its edge.
std::string EdgeInterpolation(const ScanPoint& outlinePoint, const ScanPoint& end, const StepScene& scene)
{
    // Any other edge number gets its intensity without a formula, and is never used as an index
    // into kEdgeEnds.
    if (outlinePoint.edge < 1 || outlinePoint.edge > 3)
        return "No edge to interpolate along: I = " + FixedText(end.intensity);
    const EdgeEnds ends = kEdgeEnds[static_cast<std::size_t>(outlinePoint.edge)];
    const std::string vby = ShortestRealText(scene.vertex[static_cast<std::size_t>(ends.b)].y);
    const std::string vay = ShortestRealText(scene.vertex[static_cast<std::size_t>(ends.a)].y);
    const std::string py = IntText(outlinePoint.y);
    // With Va.y = 10, Vb.y = 30, Ia = 0.2 and Ib = 0.6, an end at y 15 gives (5 × 0.6 + 15 × 0.2)
    // / 20 = 0.3.
    return "Along edge " + IntText(outlinePoint.edge) + ": I = (1 / (" + vby + " - " + vay + ")) × ((" + py + " - " +
        vay + ") × " + FixedText(scene.intensity[static_cast<std::size_t>(ends.b)]) + " + (" + vby + " - " + py +
        ") × " + FixedText(scene.intensity[static_cast<std::size_t>(ends.a)]) + ") = " + FixedText(end.intensity);
}

// I = (1 / (xR - xL)) x ((xR - x) x IP + (x - xL) x IQ), across the row
// between the first end P and the second end Q.
std::string RowInterpolation(const ScanPoint& first, const ScanPoint& second, const ScanPoint& pixel)
{
    const std::string xl = IntText(first.x);
    const std::string xr = IntText(second.x);
    const std::string x = IntText(pixel.x);
    // Each end is weighted by the distance to the other one: from x 10 to x 14 with intensities
    // 0.2 and 0.6, x 11 gives (3 × 0.2 + 1 × 0.6) / 4 = 0.3.
    return "Across the row: I = (1 / (" + xr + " - " + xl + ")) × ((" + xr + " - " + x + ") × " +
        FixedText(first.intensity) + " + (" + x + " - " + xl + ") × " + FixedText(second.intensity) + ") = " +
        FixedText(pixel.intensity);
}

}  // namespace

std::vector<std::string> StepFactLines(const ShadingSteps& steps, const StepScene& scene,
    const std::vector<ScanPoint>& outline, const std::vector<ScanPoint>& spans)
{
    std::vector<std::string> lines;
    lines.reserve(kStepFactLineCount);
    // The number painted is also the entry of the last pixel painted, because span pixels count
    // from 1.
    const std::int32_t current = steps.Painted();
    const int rowIndex = steps.RowIndexOf(current);
    const std::string progress = "Painted: " + GroupedNumber(current) + " of " + GroupedNumber(steps.EntryCount()) +
        " pixels" + (steps.AtEnd() ? ", all of them" : "");
    // A negative index must not reach Rows() below; placeholders keep the number of lines at six.
    if (rowIndex < 0) {
        lines = {"Row: none painted yet", "First end: -", "Second end: -", "Pixel: none",
            "F10 paints the next row, F11 the next pixel, F5 the rest", progress};
        return lines;
    }
    const ScanRow& row = steps.Rows()[static_cast<std::size_t>(rowIndex)];
    // The first two span entries of a row are its ends, and the pixels between them follow. The
    // outline keeps the same pair in neighbouring entries. Adding 1 in 64 bits cannot overflow the
    // entry number.
    const ScanPoint& first = At(spans, row.firstEntry);
    const ScanPoint& second = At(spans, std::int64_t{row.firstEntry} + 1);
    const ScanPoint& firstOutline = At(outline, row.outlineEntry);
    const ScanPoint& secondOutline = At(outline, std::int64_t{row.outlineEntry} + 1);
    const ScanPoint& pixel = At(spans, current);

    lines.push_back("Row " + IntText(rowIndex + 1) + " of " + IntText(static_cast<std::int64_t>(steps.Rows().size())) +
        ": y " + IntText(second.y) + ", koncni.out lines " + IntText(row.firstEntry) + " to " + IntText(row.lastEntry));
    lines.push_back(EndLine("First end", first, firstOutline, row.outlineEntry));
    lines.push_back(EndLine("Second end", second, secondOutline, row.outlineEntry + 1));
    lines.push_back("Pixel: koncni.out line " + IntText(current) + ": x " + IntText(pixel.x) + ", y " + IntText(pixel.y) +
        ", intensity " + FixedText(pixel.intensity) + ", pen " + IntText(PenNumber(pixel.intensity)) +
        ", at client pixel (" + IntText(std::int64_t{pixel.x} + 1) + ", " + IntText(std::int64_t{pixel.y} + 1) + ")");
    // In a row whose first entry is 41, entries 41 and 42 are interpolated along their edges, and
    // entries from 43 on across the row between those two.
    if (current == row.firstEntry)
        lines.push_back(EdgeInterpolation(firstOutline, pixel, scene));
    else if (current == row.firstEntry + 1)
        lines.push_back(EdgeInterpolation(secondOutline, pixel, scene));
    else
        lines.push_back(RowInterpolation(first, second, pixel));
    lines.push_back(progress);
    return lines;
}
