/*
 * Lays the ordered outline out as rows of consecutive span entries and then moves one counter,
 * m_painted, along them. The forward steps all end in PaintThrough, which clips the target and
 * returns just the new entries; BackRow alone lowers the counter. The row search needs rows that
 * are sorted and follow on from entry 1 without gaps, as OfOrderedOutline makes them; the
 * constructor takes its rows unchecked.
 */
#include "view/ShadingSteps.h"

#include "core/stages/SpanLayout.h"

#include <algorithm>

ShadingSteps ShadingSteps::OfOrderedOutline(const std::vector<ScanPoint>& outline, std::int32_t count,
    std::int32_t spanCount)
{
    std::vector<ScanRow> rows;
    const std::int64_t n = UsableOutlineCount(outline, count);
    std::int64_t last = 0;
    // The same walk as the builder's: entry 0 starts no pair, nor does the
    // last entry of an even count; a pair has its two ends and d - 1
    // pixels between them.
    for (std::int64_t j = 1; j < n - 1; j += 2) {
        const std::int64_t d = SpanDistance(outline[static_cast<std::size_t>(j)], outline[static_cast<std::size_t>(j + 1)]);
        const std::int64_t first = last + 1;
        // From last = 0, a distance of 4 gives entries 1 to 5; a distance of 0 then gives 6 to 7,
        // since max keeps the interior from going negative. Once spanCount is reached, the next
        // first exceeds last and the loop ends.
        last = std::min<std::int64_t>(last + 2 + std::max<std::int64_t>(d - 1, 0), spanCount);
        if (first > last)
            break;
        rows.push_back({static_cast<std::int32_t>(first), static_cast<std::int32_t>(last), static_cast<std::int32_t>(j)});
    }
    return ShadingSteps(std::move(rows));
}

ShadingSteps::ShadingSteps(std::vector<ScanRow> rows)
    : m_rows(std::move(rows))
{
}

EntryRange ShadingSteps::NextRow()
{
    const int row = RowIndexOf(m_painted + 1);
    if (row < 0)
        return {};
    return PaintThrough(m_rows[static_cast<std::size_t>(row)].lastEntry);
}

EntryRange ShadingSteps::NextPixel()
{
    return PaintThrough(m_painted + 1);
}

EntryRange ShadingSteps::Rest()
{
    return PaintThrough(EntryCount());
}

EntryRange ShadingSteps::Through(std::int32_t entry)
{
    return PaintThrough(entry);
}

EntryRange ShadingSteps::BackRow()
{
    const int row = RowIndexOf(m_painted);
    if (row < 0)
        return {};
    // With rows 1 to 5 and 6 to 7 and 6 entries painted, this takes away 6 alone, and the next
    // call takes 1 to 5.
    const EntryRange taken{m_rows[static_cast<std::size_t>(row)].firstEntry, m_painted};
    m_painted = taken.first - 1;
    return taken;
}

int ShadingSteps::RowIndexOf(std::int32_t entry) const
{
    if (entry < 1 || entry > EntryCount())
        return -1;
    // The first row ending at or after the entry holds it; the range check above ensures there is
    // one.
    const auto row = std::lower_bound(m_rows.begin(), m_rows.end(), entry,
        [](const ScanRow& candidate, std::int32_t wanted) { return candidate.lastEntry < wanted; });
    return static_cast<int>(row - m_rows.begin());
}

EntryRange ShadingSteps::PaintThrough(std::int32_t last)
{
    const std::int32_t through = std::min(last, EntryCount());
    // A target already painted adds nothing and never moves the counter back.
    if (through <= m_painted)
        return {};
    const EntryRange added{m_painted + 1, through};
    m_painted = through;
    return added;
}
