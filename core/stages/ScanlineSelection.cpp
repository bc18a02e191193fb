#include "core/stages/ScanlineSelection.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

// The selection fills one slot after another. Each slot takes, among the
// points it may take, the one with the smallest row, the first in table
// order on a tie. With A the previous slot, a point may be taken when its
// column differs from A's and either its row lies below A's (the next row)
// or it lies on A's row and that row is not paired yet (A's partner). The
// partner lies higher, so it wins whenever it exists. Points on the lowest
// row are never taken, and the first slot that finds nothing ends the
// table: it keeps the lowest point unless that point repeats A's column.
//
// So it is enough to group the points by row once; a cursor that only moves
// down the rows answers every slot, and each row is searched a bounded
// number of times.

namespace {

// The first `count` entries of the table sorted by row and, within a row,
// by table position. Rows compare as the signed 32-bit values they are.
class RowIndex {
public:
    RowIndex(const std::vector<ScanPoint>& table, std::size_t count)
    {
        m_keys.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            m_keys[i] = (std::uint64_t{OrderedRow(table[i].y)} << 32) | i;
        SortByRow();

        m_rowStart.reserve(count + 1);
        for (std::size_t k = 0; k < count; ++k) {
            if (k == 0 || RowKey(k) != RowKey(k - 1))
                m_rowStart.push_back(k);
        }
        m_rowStart.push_back(count);
    }

    std::size_t RowCount() const { return m_rowStart.size() - 1; }

    // The table position of the first point of `row` in table order.
    std::size_t FirstOf(std::size_t row) const { return Entry(m_rowStart[row]); }

    // The table position of the first point of `row`, in table order, whose
    // column is not `column`; none when the whole row sits in that column.
    std::optional<std::size_t> FirstAwayFrom(std::size_t row, std::int32_t column,
        const std::vector<ScanPoint>& table) const
    {
        for (std::size_t k = m_rowStart[row]; k < m_rowStart[row + 1]; ++k) {
            if (table[Entry(k)].x != column)
                return Entry(k);
        }
        return std::nullopt;
    }

private:
    // Flipping the sign bit makes unsigned order the signed order of rows.
    static std::uint32_t OrderedRow(std::int32_t row)
    {
        return static_cast<std::uint32_t>(row) ^ 0x8000'0000u;
    }

    // The keys start in table order, so a stable sort by row alone leaves
    // each row in table order. A radix sort over the row's four bytes, least
    // significant first, keeps the whole linear; a byte that every row
    // shares (the high ones, for an outline of a window) costs one count.
    void SortByRow()
    {
        std::vector<std::uint64_t> scratch(m_keys.size());
        for (int shift = 32; shift < 64; shift += 8) {
            const auto digit = [shift](std::uint64_t key) { return (key >> shift) & 0xFFu; };
            std::array<std::size_t, 256> position{};
            for (const std::uint64_t key : m_keys)
                ++position[digit(key)];
            if (position[digit(m_keys.front())] == m_keys.size())
                continue;
            std::size_t start = 0;
            for (std::size_t& slot : position)
                start += std::exchange(slot, start);
            for (const std::uint64_t key : m_keys)
                scratch[position[digit(key)]++] = key;
            m_keys.swap(scratch);
        }
    }

    std::uint64_t RowKey(std::size_t k) const { return m_keys[k] >> 32; }
    std::size_t Entry(std::size_t k) const { return m_keys[k] & 0xFFFF'FFFFu; }

    std::vector<std::uint64_t> m_keys;  // row in the high half, table position in the low half
    std::vector<std::size_t> m_rowStart;  // where each row begins in m_keys, and the end
};

struct Slot {
    std::size_t row = 0;    // in RowIndex numbering
    std::size_t entry = 0;  // table position
};

// The next row's first point: the first row after `row` and above the
// lowest row that has a point away from `column`. Rows that sit wholly in
// that column (a vertical edge meeting its neighbour) are passed over.
std::optional<Slot> NextRowPoint(const RowIndex& rows, std::size_t row, std::int32_t column,
    const std::vector<ScanPoint>& table)
{
    const std::size_t lowestRow = rows.RowCount() - 1;
    for (std::size_t next = row + 1; next < lowestRow; ++next) {
        if (const auto entry = rows.FirstAwayFrom(next, column, table))
            return Slot{next, *entry};
    }
    return std::nullopt;
}

}  // namespace

void SelectScanlineOrder(std::vector<ScanPoint>& table, std::int32_t& count)
{
    const std::size_t n = std::min(table.size(), static_cast<std::size_t>(std::max(count, 0)));
    if (n == 0)
        return;
    const RowIndex rows(table, n);
    const std::size_t lowestRow = rows.RowCount() - 1;
    const ScanPoint lowest = table[rows.FirstOf(lowestRow)];
    // On a single row the lowest point is entry 0 and nothing else is kept.
    if (lowestRow == 0) {
        count = 1;
        return;
    }

    std::vector<ScanPoint> ordered;
    ordered.reserve(n);
    Slot slot{0, rows.FirstOf(0)};
    bool rowPaired = false;  // whether the slot is the second point of its row
    for (;;) {
        const ScanPoint& point = table[slot.entry];
        ordered.push_back(point);
        std::optional<Slot> next;
        if (!rowPaired) {
            if (const auto partner = rows.FirstAwayFrom(slot.row, point.x, table))
                next = Slot{slot.row, *partner};
        }
        rowPaired = next.has_value();
        if (!next)
            next = NextRowPoint(rows, slot.row, point.x, table);
        if (!next)
            break;
        slot = *next;
    }
    if (lowest.x != ordered.back().x)
        ordered.push_back(lowest);

    std::copy(ordered.begin(), ordered.end(), table.begin());
    count = static_cast<std::int32_t>(ordered.size());
}
