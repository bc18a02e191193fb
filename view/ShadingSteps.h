// "Sencenje" a scan row or a pixel at a time. The span builder writes each
// scanline pair of the ordered outline as one run of the span table: the
// pair's first end, its second end, then the pixels between them from left
// to right. A scan row here is one such run, and stepping walks the table
// in its own order, so that every step paints the next entries "Sencenje"
// would paint and the whole walk paints exactly its picture.
//
// The steps only count entries; the view paints them. Nothing here reads a
// table after it was made, so the steps can be checked without a window.
#pragma once

#include "core/stages/Scene.h"

#include <cstdint>
#include <vector>

// One scanline pair's entries in the span table.
struct ScanRow {
    std::int32_t firstEntry = 1;    // the pair's first end
    std::int32_t lastEntry = 0;     // its last interior pixel, or its second end
    std::int32_t outlineEntry = 1;  // the ordered outline's entry of the first end; the second is the next
};

// Span entries first .. last; none when first > last.
struct EntryRange {
    std::int32_t first = 1;
    std::int32_t last = 0;
    bool IsEmpty() const { return first > last; }
};

class ShadingSteps {
public:
    // The rows of the span table that the builder makes from the first
    // `count` entries of an ordered outline, as it counts them, but no
    // further than `spanCount` entries.
    static ShadingSteps OfOrderedOutline(const std::vector<ScanPoint>& outline, std::int32_t count,
        std::int32_t spanCount);

    explicit ShadingSteps(std::vector<ScanRow> rows);

    const std::vector<ScanRow>& Rows() const { return m_rows; }
    std::int32_t EntryCount() const { return m_rows.empty() ? 0 : m_rows.back().lastEntry; }
    // Entries 1 .. Painted() are painted.
    std::int32_t Painted() const { return m_painted; }
    bool AtEnd() const { return m_painted >= EntryCount(); }

    // Each returns the entries it adds; nothing at the end.
    // The rest of the row that holds the next entry.
    EntryRange NextRow();
    // The next entry alone.
    EntryRange NextPixel();
    // Every entry not yet painted.
    EntryRange Rest();
    // Every entry up to and including `entry`.
    EntryRange Through(std::int32_t entry);

    // Takes away the row that holds the last painted entry (a row begun but
    // not finished goes back to its start); returns the entries taken away.
    EntryRange BackRow();

    // The index into Rows() of the row holding `entry`, or -1.
    int RowIndexOf(std::int32_t entry) const;

private:
    EntryRange PaintThrough(std::int32_t last);

    std::vector<ScanRow> m_rows;
    std::int32_t m_painted = 0;
};
