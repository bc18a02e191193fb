/*
 * Counts the span entries an ordered outline needs, pair by pair, before any are written.
 */
#include "core/stages/SpanLayout.h"

#include <algorithm>
#include <cstdlib>

std::int64_t SpanDistance(const ScanPoint& first, const ScanPoint& second)
{
    const double xL = first.x;
    const double xR = second.x;
    // Columns are subtracted as doubles and the absolute value taken in 64 bits, so even a
    // difference that wraps to -2^31 has one.
    return std::llabs(static_cast<std::int64_t>(RealToInt(xL - xR)));
}

std::int64_t UsableOutlineCount(const std::vector<ScanPoint>& outline, std::int32_t count)
{
    return std::clamp<std::int64_t>(count, 0, static_cast<std::int64_t>(outline.size()));
}

std::int64_t SpanEntriesNeeded(const std::vector<ScanPoint>& outline, std::int32_t count)
{
    const std::int64_t n = UsableOutlineCount(outline, count);
    std::int64_t entries = 0;
    // Entry 0, the lone top point, starts no pair, nor does the last entry
    // of an even count.
    for (std::int64_t j = 1; j < n - 1; j += 2) {
        const std::int64_t d = SpanDistance(outline[j], outline[j + 1]);
        // Both ends count even in one column; columns 3 and 7 give d = 4, so 2 + 3 = 5 entries.
        entries += 2 + std::max<std::int64_t>(d - 1, 0);
    }
    return entries;
}
