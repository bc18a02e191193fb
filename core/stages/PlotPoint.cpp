#include "core/stages/PlotPoint.h"

namespace {

void PlotNowhere(std::int32_t, std::int32_t, double)
{
}

// Never null, so a point costs one indirect call and no test.
PlotTarget& CurrentTarget()
{
    static PlotTarget target = &PlotNowhere;
    return target;
}

}  // namespace

void PlotPoint(std::int32_t x, std::int32_t y, double intensity)
{
    CurrentTarget()(x, y, intensity);
}

void SetPlotTarget(PlotTarget target)
{
    CurrentTarget() = target != nullptr ? target : &PlotNowhere;
}
