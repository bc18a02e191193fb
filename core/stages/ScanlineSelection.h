// The selection behind the scanline ordering, without the ordering file: a
// lone top point, then the left/right pair of every following row, with the
// duplicates and the points that cannot be paired dropped.
#pragma once

#include "core/stages/Scene.h"

#include <cstdint>
#include <vector>

// Reorders the first `count` entries of `table` and sets `count` to the
// number of entries kept; entries from the new count on are left as they
// were. The result is entry for entry that of the repeated selection over
// the whole table, found in O(n log n). A count beyond the table's size is
// taken as the table's size.
void SelectScanlineOrder(std::vector<ScanPoint>& table, std::int32_t& count);
