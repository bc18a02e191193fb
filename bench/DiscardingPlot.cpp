// Without Qt there is nothing to paint into: the core's benchmarks plot into
// nowhere.
#include "PlotPoint.h"

void PlotPoint(std::int32_t x, std::int32_t y, double intensity)
{
    (void)x;
    (void)y;
    (void)intensity;
}
