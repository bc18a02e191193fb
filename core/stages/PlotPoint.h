// The only way the shading core reaches the screen: PlotPoint asks for
// pixel (x + 1, y + 1) in the pen for the intensity. The core only calls
// it; whoever shows the picture (the view) installs the target that paints.
// Until a target is installed, and after it is taken away, a point goes
// nowhere, so the core links and runs on its own.
#pragma once

#include <cstdint>

using PlotTarget = void (*)(std::int32_t x, std::int32_t y, double intensity);

void PlotPoint(std::int32_t x, std::int32_t y, double intensity);

// The target every later PlotPoint calls; null plots nowhere again.
void SetPlotTarget(PlotTarget target);
