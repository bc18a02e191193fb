// The painter-per-point form of PlotPoint, the benchmarks' yardstick, held
// against the view's own PlotPoint: the same pixels, the same colours, the
// same trace lines.
#include "bench/PlotPointWithPainter.h"
#include "framework/DumpContext.h"
#include "framework/Surface.h"
#include "tests/support/CapturedDump.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ViewWindow.h"

#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Point {
    std::int32_t x;
    std::int32_t y;
    double intensity;
};

// The built-in triangle's span pixels, and points that test the edges:
// intensities off the ramp at both ends and NaN, and points whose pixel
// lies off the surface or beyond the range of int.
std::vector<Point> PointsToPlot()
{
    std::vector<Point> points;
    for (std::int32_t i = 1; i <= g_spanCount; ++i) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        points.push_back({span.x, span.y, span.intensity});
    }
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const std::vector<Point> edges = {{5, 5, -0.5}, {6, 5, 3.0}, {7, 5, std::numeric_limits<double>::quiet_NaN()},
        {-1, -1, 0.5}, {-2, 10, 0.5}, {799, 10, 0.5}, {798, 599, 0.5}, {kMax, 10, 0.5}, {10, kMax, 0.5},
        {kMin, kMin, 0.5}};
    points.insert(points.end(), edges.begin(), edges.end());
    return points;
}

// What one way of plotting leaves: the picture and the trace.
struct Plotted {
    QImage picture;
    std::string trace;
};

// Plots every point on a freshly erased client area, first with the pens
// made (as while shading) and then, for the edge points, with them empty.
template <typename Plot>
Plotted PlotAll(ViewWindow& window, const std::vector<Point>& points, Plot plot)
{
    window.View().RedrawWindow();
    CapturedDump dump;
    window.View().MakePens(true);
    for (const Point& point : points)
        plot(point);
    window.View().MakePens(false);
    for (const Point& point : {Point{20, 5, 0.9}, Point{21, 5, -0.5}})
        plot(point);
    return {window.Picture().copy(), dump.Text()};
}

TEST(PlotPointWithPainter, PaintsAndTracesWhatPlotPointDoes)
{
    ViewWindow window;
    StoreBuiltInInput();
    window.Send(ID_PRIKAZI_TRIKOTNIK);
    window.Send(ID_SENCENJE);
    ASSERT_EQ(g_spanCount, 22499);
    const std::vector<Point> points = PointsToPlot();

    CTintraxView& view = window.View();
    const Plotted fast = PlotAll(window, points, [&view](const Point& p) { view.PlotPoint(p.x, p.y, p.intensity); });
    const Plotted painter =
        PlotAll(window, points, [&view](const Point& p) { PlotPointWithPainter(view, p.x, p.y, p.intensity); });

    EXPECT_GT(CountNonWhitePixels(fast.picture), 22499);
    EXPECT_TRUE(painter.picture == fast.picture);
    EXPECT_EQ(painter.trace, fast.trace);
    EXPECT_EQ(painter.picture.pixel(21, 6), 0xFF000000u);  // an empty pen paints black
}

}  // namespace
