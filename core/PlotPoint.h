// The only way the shading core reaches the screen. The view defines it; it
// paints pixel (x + 1, y + 1) with the pen for the intensity.
#pragma once

#include <cstdint>

void PlotPoint(std::int32_t x, std::int32_t y, double intensity);
