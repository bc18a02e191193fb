// How many span entries an ordered outline turns into. The span builder and
// the work bound count them the same way, so the bound is exact.
#pragma once

#include "core/stages/Scene.h"

#include <cstdint>
#include <vector>

// The distance in columns between the two ends of a scanline pair, as the
// span builder measures it: |RealToInt(xL - xR)|, taken in 64 bits so that
// the magnitude of INT32_MIN fits.
std::int64_t SpanDistance(const ScanPoint& first, const ScanPoint& second);

// The number of outline entries the span builder may read: `count`, but
// never beyond the table, and never negative.
std::int64_t UsableOutlineCount(const std::vector<ScanPoint>& outline, std::int32_t count);

// The span entries the first `count` ordered points produce: for every pair
// (entries 1 and 2, 3 and 4, ...) its two ends and d - 1 interior pixels.
std::int64_t SpanEntriesNeeded(const std::vector<ScanPoint>& outline, std::int32_t count);
