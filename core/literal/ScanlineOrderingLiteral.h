// The scanline ordering in its plain form: the quadratic selection written
// rule by rule, and the ordering file written with one fprintf per line.
// The fast ordering is held against these entry for entry and byte for byte,
// and the benchmarks measure against them.
#pragma once

#include "core/stages/Scene.h"

#include <cstdint>
#include <vector>

namespace core {

// Reorders the first `count` entries of `table` into scanline order by
// repeated selection over the whole table and sets `count` to the number of
// entries kept. Entries from the new count on are left as they were. The
// work table grows with the outline instead of holding 500 entries.
void OrderOutlineLiteral(std::vector<ScanPoint>& table, std::int32_t& count);

// Writes entries 0..count-1 of `table` into "test.out" in the current
// directory. Returns false when the file could not be opened, written or
// closed.
bool WriteOrderFileLiteral(const std::vector<ScanPoint>& table, std::int32_t count);

}  // namespace core
