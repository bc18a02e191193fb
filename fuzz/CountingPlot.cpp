#include "fuzz/CountingPlot.h"

#include "core/stages/PlotPoint.h"
#include "core/stages/Scene.h"

namespace {

struct PlotTally {
    std::int64_t count = 0;
    // Volatile, so the arithmetic below is really done and the sanitizers
    // see it, although nothing reads the sum. Unsigned, so the sum itself
    // may wrap over a long run.
    volatile std::uint64_t sink = 0;
};

// Function-local, so the tally exists before the first point is plotted.
PlotTally& Tally()
{
    static PlotTally tally;
    return tally;
}

void CountPoint(std::int32_t x, std::int32_t y, double intensity)
{
    // The view paints pixel (x + 1, y + 1); a column wrapped to the edge of
    // the 32-bit range must not overflow on the way. The pen number of any
    // intensity, NaN and infinities included, must convert without an
    // out-of-range cast.
    const std::int64_t column = std::int64_t{x} + 1;
    const std::int64_t row = std::int64_t{y} + 1;
    const std::int32_t pen = PenNumber(intensity);
    PlotTally& tally = Tally();
    tally.count = tally.count + 1;
    tally.sink = tally.sink + static_cast<std::uint64_t>(column ^ row) + static_cast<std::uint64_t>(pen);
}

}  // namespace

std::int64_t PlottedPointCount()
{
    return Tally().count;
}

void ResetPlottedPointCount()
{
    Tally().count = 0;
    SetPlotTarget(&CountPoint);
}
