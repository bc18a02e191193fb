#include "core/literal/ScanlineOrderingLiteral.h"

#include "core/files/StageFileNames.h"
#include "core/literal/ClassicLocale.h"

#include <cstddef>
#include <cstdio>

namespace core {

void OrderOutlineLiteral(std::vector<ScanPoint>& table, std::int32_t& count)
{
    std::int32_t n = count;
    // An empty outline has no entry 0 to start the search from.
    if (n <= 0)
        return;
    const auto at = [](std::int32_t index) { return static_cast<std::size_t>(index); };

    // The lowest point on screen: the first, in table order, with the
    // greatest row.
    ScanPoint m = table[0];
    for (std::int32_t i = 0; i < n; i++) {
        if (table[at(i)].y > m.y)
            m = table[at(i)];
    }

    std::vector<ScanPoint> s(at(n));
    for (std::int32_t j = 0; j < n; j++) {
        s[at(j)] = m;
        for (std::int32_t i = 0; i < n; i++) {
            const ScanPoint p = table[at(i)];
            const ScanPoint c = s[at(j)];
            if (p.y < c.y && (j == 0 || (p.y > s[at(j - 1)].y && p.x != s[at(j - 1)].x))) {
                // Rule 1: the highest point below the previous slot's row.
                s[at(j)] = p;
            } else if (j > 0 && p.y < c.y && p.y == s[at(j - 1)].y && p.x != s[at(j - 1)].x
                && (j < 2 || p.y != s[at(j - 2)].y)) {
                // Rule 2: the partner on the previous slot's row, while that
                // row is not paired yet.
                s[at(j)] = p;
            } else if (j > 0 && c.x == s[at(j - 1)].x && i == n - 1) {
                // Rule 3: nothing new for this slot. The next i lies beyond
                // the smaller n, and the outer loop returns to this slot.
                n = n - 1;
                j = j - 1;
            }
        }
    }

    count = n;
    for (std::int32_t i = 0; i < n; i++)
        table[at(i)] = s[at(i)];
}

bool WriteOrderFileLiteral(const std::vector<ScanPoint>& table, std::int32_t count)
{
    const ClassicLocaleScope locale;
    std::FILE* file = std::fopen(kOrderFileName, "w");
    if (!file)
        return false;
    for (std::int32_t i = 0; i < count; i++) {
        const ScanPoint& point = table[static_cast<std::size_t>(i)];
        std::fprintf(file, " x = %i, y = %i, z = %i, StRobu = %i \n", point.x, point.y, point.z,
            static_cast<int>(point.edge));
    }
    return FinishFile(file);
}

}  // namespace core
