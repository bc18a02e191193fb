// The fuzzer's plot target: it paints nothing, but does the arithmetic the
// view does with every point and counts the points.
#pragma once

#include <cstdint>

std::int64_t PlottedPointCount();
// Zeroes the count and makes the counting the core's plot target.
void ResetPlottedPointCount();
