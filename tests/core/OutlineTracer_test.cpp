/*
 * Checks how a triangle's three edges become points in the shared table g_outline, of which the
 * first g_outlineCount entries are in use. SetTriangle stores the vertices, TraceOutline appends
 * the points edge by edge, and WriteOutlineFile lists them in Tintrax.out. Tests that call
 * TraceEdge in a loop set the count back to zero first, since new points go in after the current
 * count.
 */
#include "core/stages/OutlineTracer.h"

#include "core/literal/LiteralStages.h"
#include "tests/core/StageTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

struct Point {
    std::int32_t x;
    std::int32_t y;
    std::int16_t edge;

    friend bool operator==(const Point&, const Point&) = default;
};

// Stops at g_outlineCount, because the table can hold more entries than are in use, such as old
// ones after the count was set back.
std::vector<Point> TracedPoints()
{
    std::vector<Point> points;
    for (std::int32_t i = 0; i < g_outlineCount; ++i)
        points.push_back({g_outline[i].x, g_outline[i].y, g_outline[i].edge});
    return points;
}

using OutlineTracer = StageTest;

TEST_F(OutlineTracer, DefaultTriangleGivesOnePointPerRowAndOneForTheHorizontalEdge)
{
    SetTriangle(300, 100, 150, 250, 450, 250);
    TraceOutline();

    std::vector<Point> expected;
    for (std::int32_t t = 0; t <= 150; ++t)
        expected.push_back({300 - t, 100 + t, 1});
    expected.push_back({0, 250, 2});
    // Edge 3 runs from vertex 3 up to vertex 1, so it is traced downwards
    // from vertex 1 after the exchange.
    for (std::int32_t t = 0; t <= 150; ++t)
        expected.push_back({300 + t, 100 + t, 3});

    // Edges 1 and 3 each cover rows 100 to 250, which is 151 points, and the horizontal edge adds
    // one: 151 + 1 + 151 = 303.
    EXPECT_EQ(g_outlineCount, 303);
    EXPECT_EQ(TracedPoints(), expected);
}

TEST_F(OutlineTracer, RoundsUpOnlyPositiveFractionsAboveOneHalf)
{
    struct Case {
        double x;
        std::int32_t expected;
    };
    // The result is x truncated toward zero, plus one only when the fraction cut off is above 0.5:
    // 10.51 gives 11, 10.5 stays 10, and -10.7 gives -10 because its fraction is negative.
    const Case cases[] = {
        {10.5, 10}, {10.51, 11}, {10.49, 10}, {-10.7, -10}, {-10.5, -10}, {-0.9, 0}, {0.75, 1}, {7.0, 7},
    };
    for (const auto& c : cases) {
        g_outlineCount = 0;
        // A vertical edge: m = 0, so every point has x = q = the given x.
        TraceEdge(c.x, 0, c.x, 1, 1);
        ASSERT_EQ(g_outlineCount, 2);
        EXPECT_EQ(g_outline[0].x, c.expected) << "x " << c.x;
        EXPECT_EQ(g_outline[1].x, c.expected) << "x " << c.x;
    }
}

TEST_F(OutlineTracer, StepsFromTheRealStartRowAndTruncatesRows)
{
    struct Case {
        double ya;
        double yb;
        std::vector<std::int32_t> rows;
    };
    // From 100.5 the steps are 100.5 and 101.5, and 102.5 lies past 102.2, so the rows are 100 and
    // 101. From -0.5, both -0.5 and 0.5 truncate to row 0, which therefore appears twice.
    const Case cases[] = {
        {100.5, 102.2, {100, 101}},
        {102.2, 100.5, {100, 101}},  // exchanged: traced from 100.5
        {-0.5, 2.5, {0, 0, 1, 2}},
        {-2.5, -0.7, {-2, -1}},
        {3.0, 3.0, {3}},
    };
    for (const auto& c : cases) {
        g_outlineCount = 0;
        TraceEdge(5, c.ya, 5, c.yb, 3);
        std::vector<std::int32_t> rows;
        for (std::int32_t i = 0; i < g_outlineCount; ++i)
            rows.push_back(g_outline[i].y);
        EXPECT_EQ(rows, c.rows) << "rows " << c.ya << " to " << c.yb;
    }
}

TEST_F(OutlineTracer, HorizontalOrDegenerateEdgeGivesOnePointInColumnZero)
{
    TraceEdge(150, 250, 450, 250, 2);
    TraceEdge(-40, -7.9, 60, -7.9, 2);
    TraceEdge(0, 0, 0, 0, 1);  // coincident ends: slope NaN
    EXPECT_EQ(TracedPoints(), (std::vector<Point>{{0, 250, 2}, {0, -7, 2}, {0, 0, 1}}));
}

TEST_F(OutlineTracer, AllVerticesAtOriginGiveThreePoints)
{
    SetTriangle(0, 0, 0, 0, 0, 0);
    TraceOutline();
    EXPECT_EQ(TracedPoints(), (std::vector<Point>{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}}));
}

TEST_F(OutlineTracer, AppendsAfterTheCurrentCount)
{
    TraceEdge(1, 1, 1, 2, 1);
    TraceEdge(9, 5, 9, 5, 3);
    EXPECT_EQ(TracedPoints(), (std::vector<Point>{{1, 1, 1}, {1, 2, 1}, {0, 5, 3}}));
}

TEST_F(OutlineTracer, StoreOutlinePointGrowsTheTableAndKeepsIntensityAndZ)
{
    g_outline.assign(2, ScanPoint{0.75, 1, 2, 42, 3});

    // The third argument is the table index. Index 1 overwrites x, y and edge of an existing
    // entry; index 4 lies past the two entries, so the table grows to five.
    StoreOutlinePoint(-5, 6, 1, 2);
    StoreOutlinePoint(7, 8, 4, 1);

    ASSERT_EQ(g_outline.size(), 5u);
    EXPECT_EQ(g_outline[1].x, -5);
    EXPECT_EQ(g_outline[1].y, 6);
    EXPECT_EQ(g_outline[1].edge, 2);
    EXPECT_EQ(g_outline[1].intensity, 0.75);
    EXPECT_EQ(g_outline[1].z, 42);
    EXPECT_EQ(g_outline[4].x, 7);
    EXPECT_EQ(g_outline[4].edge, 1);
    EXPECT_EQ(g_outline[4].intensity, 0.0);
    EXPECT_EQ(g_outline[4].z, 0);
}

TEST_F(OutlineTracer, FileListsEveryPointAndEveryPointIsPlottedInPenZero)
{
    // Edge 3 crosses x = -0.5 on row 1, which is truncated to column 0.
    SetTriangle(2, 0, 0, 2, -3, 2);
    TraceOutline();

    EXPECT_TRUE(WriteOutlineFile().Ok());

    // Edge 1 gives the first three points, the horizontal edge 2 the repeated 0, 2 in its fixed
    // column zero, and edge 3 the last three.
    EXPECT_EQ(ReadFileText("Tintrax.out"), "2, 0 \n1, 1 \n0, 2 \n0, 2 \n2, 0 \n0, 1 \n-3, 2 \n");
    EXPECT_EQ(PlottedPoints(), (std::vector<PlottedPoint>{
                                   {2, 0, 0.0}, {1, 1, 0.0}, {0, 2, 0.0}, {0, 2, 0.0},
                                   {2, 0, 0.0}, {0, 1, 0.0}, {-3, 2, 0.0}}));
}

TEST_F(OutlineTracer, EmptyOutlineWritesAnEmptyFile)
{
    EXPECT_TRUE(WriteOutlineFile().Ok());
    EXPECT_TRUE(std::filesystem::exists("Tintrax.out"));
    EXPECT_EQ(ReadFileText("Tintrax.out"), "");
}

TEST_F(OutlineTracer, FileThatCannotBeReplacedIsReportedAndThePointsAreStillPlotted)
{
    // A directory under the file's name cannot be replaced by a file, which forces the error.
    std::filesystem::create_directory("Tintrax.out");
    SetTriangle(300, 100, 150, 250, 450, 250);
    TraceOutline();

    const auto error = WriteOutlineFile();

    ASSERT_TRUE(error.Failed());
    EXPECT_EQ(error.Why().fileName, "Tintrax.out");
    EXPECT_FALSE(error.Why().reason.empty());
    EXPECT_EQ(PlottedPoints().size(), 303u);
    EXPECT_TRUE(std::filesystem::is_directory("Tintrax.out"));
}

}  // namespace
