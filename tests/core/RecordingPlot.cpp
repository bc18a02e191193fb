#include "tests/core/RecordingPlot.h"

#include "core/stages/PlotPoint.h"

namespace {

void RecordPoint(std::int32_t x, std::int32_t y, double intensity)
{
    PlottedPoints().push_back({x, y, intensity});
}

}  // namespace

std::vector<PlottedPoint>& PlottedPoints()
{
    // A function-local table, so the recording exists before the first test
    // plots anything and needs no global of its own.
    static std::vector<PlottedPoint> points;
    return points;
}

void ClearPlottedPoints()
{
    PlottedPoints().clear();
    SetPlotTarget(&RecordPoint);
}
