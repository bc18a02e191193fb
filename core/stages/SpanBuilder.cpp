#include "core/stages/SpanBuilder.h"

#include "core/files/HugePages.h"
#include "core/files/ReplacedFile.h"
#include "core/files/StageFileNames.h"
#include "core/stages/EdgeEnds.h"
#include "core/stages/Scene.h"
#include "core/stages/SpanLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

using namespace core;

namespace {

// The intensity of an outline point, interpolated in y along its edge: Ib
// on the row of vertex b, Ia on the row of vertex a. A horizontal edge
// gives infinity times zero, NaN, and that NaN is kept.
double EdgeIntensity(const ScanPoint& point)
{
    if (point.edge < 1 || point.edge > 3)
        return std::numeric_limits<double>::quiet_NaN();
    const EdgeEnds ends = kEdgeEnds[static_cast<std::size_t>(point.edge)];
    const double vby = g_vertex[ends.b].y;
    const double vay = g_vertex[ends.a].y;
    const double py = point.y;
    return (1 / (vby - vay)) * ((py - vay) * g_intensity[ends.b] + (vby - py) * g_intensity[ends.a]);
}

// An end of a pair keeps the outline point's x, y and z; the edge number is
// not carried into the span table.
ScanPoint SpanEnd(const ScanPoint& point, double intensity)
{
    return {intensity, point.x, point.y, point.z, 0};
}

// Keeps the low 32 bits, as a column stored in the table would.
std::int32_t Low32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Writes one pair from entry k + 1 on and returns the last entry written.
std::int64_t AppendPair(const ScanPoint& p, const ScanPoint& q, std::int64_t k)
{
    const double ip = EdgeIntensity(p);
    const double iq = EdgeIntensity(q);
    const double xL = p.x;
    const double xR = q.x;
    g_spans[static_cast<std::size_t>(k + 1)] = SpanEnd(p, ip);
    g_spans[static_cast<std::size_t>(k + 2)] = SpanEnd(q, iq);
    k = k + 2;

    // The interior runs from the left end plus one to the right end minus
    // one, on the second end's row, interpolated in x between the ends. The
    // column is worked out in 64 bits: the left end plus the distance may
    // pass the 32-bit range when the ends wrapped.
    const std::int64_t d = SpanDistance(p, q);
    const std::int64_t left = std::min(p.x, q.x);
    const double factor = 1 / (xR - xL);
    for (std::int64_t m = k + 1; m <= k + d - 1; ++m) {
        const std::int64_t column = left + (m - k);
        const double x = static_cast<double>(column);
        const double intensity = factor * ((xR - x) * ip + (x - xL) * iq);
        g_spans[static_cast<std::size_t>(m)] = {intensity, Low32(column), q.y, 0, 0};
    }
    return d >= 2 ? k + d - 1 : k;
}

// The span file's line " \t %i \t %i \t  %i \t %f   \n". Entry numbers
// count up, and along a row the columns count up while the row stays, so
// the three integer columns keep their text from line to line.
class SpanLineWriter {
public:
    explicit SpanLineWriter(ReplacedFile& file)
        : m_file(file)
    {
    }

    void Append(std::int32_t index, const ScanPoint& span)
    {
        char* out = m_file.Claim(kMaxLine);
        out = Put(out, " \t ");
        out = m_index.Write(out, index);
        out = Put(out, " \t ");
        out = m_column.Write(out, span.x);
        out = Put(out, " \t  ");
        out = m_row.Write(out, span.y);
        out = Put(out, " \t ");
        out = WriteFixed6(out, span.intensity);
        out = Put(out, "   \n");
        m_file.Advance(out);
    }

private:
    // Four numbers and the text between them.
    static constexpr std::size_t kMaxLine = 4 * kMaxNumberText + 32;

    template <std::size_t size>
    static char* Put(char* out, const char (&text)[size])
    {
        std::memcpy(out, text, size - 1);
        return out + size - 1;
    }

    ReplacedFile& m_file;
    IntColumnText m_index;
    IntColumnText m_column;
    IntColumnText m_row;
};

}  // namespace

Result<void, FileError> BuildSpans(const StageFileWriter& writeFile)
{
    FillSpans();
    return writeFile(kSpanFileName, AppendSpanLines);
}

void AppendSpanLines(ReplacedFile& file)
{
    SpanLineWriter lines(file);
    for (std::int32_t i = 1; i <= g_spanCount; ++i)
        lines.Append(i, g_spans[static_cast<std::size_t>(i)]);
}

void FillSpans()
{
    const std::vector<ScanPoint>& outline = g_outline;
    // The table is sized once from the exact number of entries; entry 0 is
    // never written. Every entry from 1 on is written whole, so its z (and
    // edge) is 0 where the pair does not supply one.
    const std::int64_t entries = SpanEntriesNeeded(outline, g_outlineCount);
    const auto size = static_cast<std::size_t>(entries) + 1;
    if (size > g_spans.capacity()) {
        g_spans.reserve(size);
        AdviseHugePages(g_spans.data(), size * sizeof(ScanPoint));
    }
    g_spans.resize(size);

    const std::int64_t n = UsableOutlineCount(outline, g_outlineCount);
    std::int64_t k = 0;
    // Entry 0, the lone top point, starts no pair, nor does the last entry
    // of an even count.
    for (std::int64_t j = 1; j < n - 1; j += 2)
        k = AppendPair(outline[static_cast<std::size_t>(j)], outline[static_cast<std::size_t>(j + 1)], k);
    g_spanCount = static_cast<std::int32_t>(k);
}
