// The fuzzer's PlotPoint: it paints nothing, but does the arithmetic the
// view does with every point and counts the points.
#pragma once

#include <cstdint>

std::int64_t PlottedPointCount();
void ResetPlottedPointCount();
