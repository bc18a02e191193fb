/*
 * Keeps what each command left behind and, on a lookup, turns it into lines of text about one
 * pixel. The outline, the lighting and the pens are copied when they are noted, but the span
 * entries stay in the global table and are read during the lookup. Noting spans therefore just
 * marks the index stale, and the next lookup rebuilds it before searching. Spans and outline are
 * searched in table coordinates, while the student's folder and the lighting are asked in client
 * coordinates.
 */
#include "view/PixelFacts.h"

#include "core/text/PlainNumberText.h"
#include "view/StudentFolder.h"

#include <algorithm>
#include <tuple>
#include <utility>

using namespace core;

namespace {

// A table point (x, y) is painted at client pixel (x + 1, y + 1).
constexpr std::int64_t kPlotOffset = 1;

std::string ColourText(std::uint32_t colour)
{
    // Shifts bind tighter than the mask, so each byte is moved down first and then cut out:
    // 0x00C08040 gives RGB(64, 128, 192).
    return "RGB(" + IntText(colour & 0xFF) + ", " + IntText(colour >> 8 & 0xFF) + ", " + IntText(colour >> 16 & 0xFF) + ")";
}

}  // namespace

void PixelFacts::NoteOutline(const std::vector<ScanPoint>& outline, std::int32_t count)
{
    // A negative count becomes 0 before the cast; cast directly it would turn into a huge unsigned
    // number and let the whole vector through. A count beyond the vector is cut to its size.
    const std::size_t usable = std::min(outline.size(), static_cast<std::size_t>(std::max(count, 0)));
    m_outline.clear();
    m_outline.reserve(usable);
    // The line number is stored with the point because the sort below loses the tracing order.
    for (std::size_t i = 0; i < usable; ++i)
        m_outline.push_back({outline[i].y, outline[i].x, static_cast<std::int32_t>(i + 1), outline[i].edge});
    // Row and column come first for the binary search in AddOutlineFacts; the line number last
    // keeps points that share a pixel in file order.
    std::sort(m_outline.begin(), m_outline.end(), [](const OutlineLine& a, const OutlineLine& b) {
        return std::tie(a.y, a.x, a.line) < std::tie(b.y, b.x, b.line);
    });
}

void PixelFacts::NoteLighting(const std::array<Vec3, 4>& vertex, const std::array<double, 4>& intensity, const Vec3& light)
{
    m_lit = true;
    m_vertex = vertex;
    m_intensity = intensity;
    m_light = light;
}

void PixelFacts::NoteSpans(const PenColours& pens)
{
    // The table must still hold these spans at the next lookup; if it is refilled without this
    // call, the old runs stay in use.
    m_spanIndexStale = true;
    m_pens = pens;
}

std::vector<std::string> PixelFacts::Facts(int x, int y)
{
    std::vector<std::string> facts{"Pixel (" + IntText(x) + ", " + IntText(y) + ")"};
    if (m_spanIndexStale)
        BuildSpanIndex();
    // Widened before subtracting, so that even the smallest int cannot overflow.
    const std::int64_t tableX = std::int64_t{x} - kPlotOffset;
    const std::int64_t tableY = std::int64_t{y} - kPlotOffset;
    AddSpanFacts(tableX, tableY, facts);
    if (m_student != nullptr)
        for (std::string& line : m_student->FactLines(x, y))
            facts.push_back(std::move(line));
    AddOutlineFacts(tableX, tableY, facts);
    AddLightingFacts(x, y, facts);
    return facts;
}

void PixelFacts::BuildSpanIndex()
{
    m_spanIndexStale = false;
    m_spanRuns.clear();
    // Entry 0 is not used, so the last valid index is size - 1. The size is made signed first: an
    // empty table gives -1 and the loop does not run.
    const std::int64_t count = std::min<std::int64_t>(g_spanCount, static_cast<std::int64_t>(g_spans.size()) - 1);
    // The builder writes each pair's two ends and then its interior from
    // left to right, so runs are long and few: about three per row.
    for (std::int64_t i = 1; i <= count; ++i) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        if (!m_spanRuns.empty()) {
            SpanRun& run = m_spanRuns.back();
            // An entry extends the last run only when it is the next column of the same row.
            // Columns 5, 9, 6, 7, 8 on one row give three runs: 5 alone, 9 alone, and 6 to 8 with
            // first = 3.
            if (run.y == span.y && run.x + run.length == span.x) {
                ++run.length;
                continue;
            }
        }
        m_spanRuns.push_back({span.y, span.x, 1, static_cast<std::int32_t>(i)});
    }
    std::sort(m_spanRuns.begin(), m_spanRuns.end(), [](const SpanRun& a, const SpanRun& b) {
        return std::tie(a.y, a.x, a.first) < std::tie(b.y, b.x, b.first);
    });
}

void PixelFacts::AddSpanFacts(std::int64_t x, std::int64_t y, std::vector<std::string>& facts) const
{
    // Every run of row y that starts at or left of x; those reaching x hold
    // an entry at (x, y).
    const auto rowStart = std::lower_bound(m_spanRuns.begin(), m_spanRuns.end(), y,
        [](const SpanRun& run, std::int64_t row) { return run.y < row; });
    std::vector<std::int64_t> entries;
    // Runs of one row may overlap, so the walk goes on after a hit. In a run with x = 6, length 3
    // and first = 3, column 8 is entry 3 + (8 - 6) = 5.
    for (auto run = rowStart; run != m_spanRuns.end() && run->y == y && run->x <= x; ++run)
        if (x < run->x + run->length)
            entries.push_back(run->first + (x - run->x));
    // The runs are in column order, so the entries found are put back into table order.
    std::sort(entries.begin(), entries.end());
    const std::int64_t count = std::min<std::int64_t>(g_spanCount, static_cast<std::int64_t>(g_spans.size()) - 1);
    for (const std::int64_t entry : entries) {
        if (entry > count)
            continue;  // the table shrank behind the index's back
        const ScanPoint& span = g_spans[static_cast<std::size_t>(entry)];
        const std::int32_t pen = PenNumber(span.intensity);
        // The colour comes from the pens noted with the spans, not from the painted picture.
        const std::uint32_t colour = m_pens[PenIndex(pen)];
        facts.push_back("koncni.out line " + IntText(entry) + ": x " + IntText(span.x) + ", y " + IntText(span.y) +
            ", intensity " + FixedText(span.intensity) + ", pen " + IntText(pen) + ", colour " + ColourText(colour));
    }
}

void PixelFacts::AddOutlineFacts(std::int64_t x, std::int64_t y, std::vector<std::string>& facts) const
{
    // The probe is (y, x), row first like the sort order, so the search lands on the lowest line
    // number at that point.
    auto line = std::lower_bound(m_outline.begin(), m_outline.end(), std::pair{y, x},
        [](const OutlineLine& point, const std::pair<std::int64_t, std::int64_t>& probe) {
            return std::pair<std::int64_t, std::int64_t>{point.y, point.x} < probe;
        });
    for (; line != m_outline.end() && line->y == y && line->x == x; ++line)
        facts.push_back("Tintrax.out line " + IntText(line->line) + ": " + IntText(line->x) + ", " + IntText(line->y) +
            " (edge " + IntText(line->edge) + ")");
}

void PixelFacts::AddLightingFacts(std::int64_t clientX, std::int64_t clientY, std::vector<std::string>& facts) const
{
    if (!m_lit)
        return;
    // Vertices are numbered from 1; element 0 of both arrays is skipped. Vertices that fall on the
    // same pixel each get their own line.
    for (int k = 1; k <= 3; ++k) {
        const Vec3& vertex = m_vertex[static_cast<std::size_t>(k)];
        if (RealToInt(vertex.x) + kPlotOffset != clientX || RealToInt(vertex.y) + kPlotOffset != clientY)
            continue;
        // Record k of the file is its line 2k, after an empty line.
        facts.push_back("int1.out line " + IntText(2 * k) + ": Intenziteta ogljisca " + IntText(k) + " I(" +
            FixedText(vertex.x) + "," + FixedText(vertex.y) + ") = " + FixedText(m_intensity[static_cast<std::size_t>(k)]));
    }
    // The light marker "Luc" is written with its top left corner at the
    // light's position, without the plot offset.
    if (RealToInt(m_light.x) == clientX && RealToInt(m_light.y) == clientY)
        facts.push_back("Luc: the light at " + FixedText(m_light.x) + ", " + FixedText(m_light.y) + ", " + FixedText(m_light.z));
}
