/*
 * Traps as soon as the global scene tables break a rule that holds for any input. One check looks
 * at counts and entries and can run after any step; the other needs the ordered outline and the
 * point count from before the ordering.
 */
#include "fuzz/TableInvariants.h"

#include "core/stages/Scene.h"
#include "core/stages/WorkBound.h"
#include "fuzz/Require.h"

#include <bit>
#include <cstddef>

void RequireTablesConsistent()
{
    Require(g_outlineCount >= 0, "the outline count is never negative");
    Require(static_cast<std::size_t>(g_outlineCount) <= g_outline.size(), "the outline count stays within its table");
    Require(g_outlineCount <= kMaxOutlinePoints, "the outline stays within the work bound");
    Require(g_spanCount >= 0, "the span count is never negative");
    Require(g_spanCount <= kMaxSpanEntries, "the spans stay within the work bound");
    // Strictly greater, because the index equal to the count must exist: 5 spans need a table of
    // at least 6 entries.
    Require(g_spanCount == 0 || g_spans.size() > static_cast<std::size_t>(g_spanCount),
        "the last span entry lies inside its table");

    for (std::int32_t i = 0; i < g_outlineCount; ++i) {
        const ScanPoint& point = g_outline[static_cast<std::size_t>(i)];
        Require(point.edge >= 1 && point.edge <= 3, "every outline point comes from edge 1, 2 or 3");
        Require(point.z == 0, "no stage writes an outline point's z");
        // Comparing bits also refuses -0.0, which == 0 would let through.
        Require(std::bit_cast<std::uint64_t>(point.intensity) == 0, "no stage writes an outline point's intensity");
    }
}

void RequireScanlineOrder(std::int32_t tracedCount)
{
    Require(g_outlineCount <= tracedCount, "the ordering only drops points");
    Require(tracedCount == 0 || g_outlineCount >= 1, "the ordering keeps at least the top point");
    // Starts at 1 to compare each row with the one before; equal rows pass, so 3, 3, 4 holds and
    // 3, 2 traps.
    for (std::int32_t i = 1; i < g_outlineCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        Require(g_outline[at - 1].y <= g_outline[at].y, "ordered rows run down the screen");
    }
}
