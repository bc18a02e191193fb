/*
 * Runs BuildSpans on hand-made scenes and checks the pixels and the file it produces. A test loads
 * the global vertex, intensity and outline tables, calls BuildSpans, then reads g_spans,
 * g_spanCount and koncni.out. Outline point 0 stands alone and the points after it are taken two
 * by two, so a pair gives its two ends and then the pixels strictly between them. Spans are
 * numbered from 1, which is why g_spanCount is also the index of the last one.
 */
#include "core/stages/SpanBuilder.h"

#include "tests/core/StageTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// A small scene in which edge 1 shades as 1 - y/10 and edge 3 as
// 1 - y/20: vertex 1 on row 0 with intensity 1, vertices 2 and 3 on row 10
// with intensities 0 and 0.5.
void LoadLinearScene()
{
    // Vertices and intensities are indexed by vertex number, so slot 0 is only a filler. Edge 1
    // falls from 1 to 0 over ten rows and edge 3 from 1 to 0.5, which gives 0.9 and 0.95 on row 1.
    g_vertex = {Vec3{}, Vec3{5, 0, 0}, Vec3{0, 10, 0}, Vec3{10, 10, 0}};
    g_intensity = {0.0, 1.0, 0.0, 0.5};
}

// Keeps the count equal to the table's size. A test that wants them to disagree must set
// g_outlineCount after this call.
void SetOutline(std::vector<ScanPoint> points)
{
    g_outline = std::move(points);
    g_outlineCount = static_cast<std::int32_t>(g_outline.size());
}

ScanPoint At(std::int32_t x, std::int32_t y, std::int16_t edge, std::int32_t z = 0)
{
    // The intensity comes first in a ScanPoint and starts at 0, so a test can tell whether shading
    // was written back into the outline.
    return {0.0, x, y, z, edge};
}

using SpanBuilder = StageTest;

TEST_F(SpanBuilder, PairsGiveTheirEndsThenTheirInteriorFromLeftToRight)
{
    LoadLinearScene();
    SetOutline({
        At(5, 0, 1),                  // the lone top point takes no part
        At(4, 1, 1), At(8, 1, 3),     // d = 4: three interior pixels
        At(6, 2, 3), At(5, 2, 1),     // d = 1: only the ends, right end first
        At(9, 3, 3), At(6, 4, 1),     // right end first, ends on two rows
        At(6, 5, 1), At(6, 5, 3),     // d = 0: only the ends
        At(1, 6, 1),                  // the last of an even count is unpaired
    });

    EXPECT_TRUE(BuildSpans().Ok());

    // The four pairs give 5 + 2 + 4 + 2 entries.
    EXPECT_EQ(g_spanCount, 13);
    // Ends stay in table order even when the right one comes first. Between 0.6 at column 6 and
    // 0.85 at column 9 the step is 0.25 / 3, hence 0.683333 and 0.766667 at columns 7 and 8.
    EXPECT_EQ(ReadFileText("koncni.out"),
        " \t 1 \t 4 \t  1 \t 0.900000   \n"
        " \t 2 \t 8 \t  1 \t 0.950000   \n"
        " \t 3 \t 5 \t  1 \t 0.912500   \n"
        " \t 4 \t 6 \t  1 \t 0.925000   \n"
        " \t 5 \t 7 \t  1 \t 0.937500   \n"
        " \t 6 \t 6 \t  2 \t 0.900000   \n"
        " \t 7 \t 5 \t  2 \t 0.800000   \n"
        " \t 8 \t 9 \t  3 \t 0.850000   \n"
        " \t 9 \t 6 \t  4 \t 0.600000   \n"
        " \t 10 \t 7 \t  4 \t 0.683333   \n"
        " \t 11 \t 8 \t  4 \t 0.766667   \n"
        " \t 12 \t 6 \t  5 \t 0.500000   \n"
        " \t 13 \t 6 \t  5 \t 0.750000   \n");
}

TEST_F(SpanBuilder, EndsCarryTheirZAndInteriorPixelsGetZero)
{
    LoadLinearScene();
    SetOutline({At(5, 0, 1), At(4, 1, 1, 7), At(8, 1, 3, -9)});
    // The table starts with a single marked entry, too short for the five spans to come, so
    // growing it must also preserve entry 0.
    g_spans.assign(1, ScanPoint{0.25, 11, 12, 13, 1});

    (void)BuildSpans();

    ASSERT_EQ(g_spanCount, 5);
    EXPECT_EQ(g_spans[1].z, 7);
    EXPECT_EQ(g_spans[2].z, -9);
    for (int m = 3; m <= 5; ++m)
        EXPECT_EQ(g_spans[m].z, 0) << "entry " << m;
    // Entry 0 is never written.
    EXPECT_EQ(g_spans[0].intensity, 0.25);
    EXPECT_EQ(g_spans[0].x, 11);
}

TEST_F(SpanBuilder, OnlyReadsTheOutlineSoASecondRunGivesTheSameResult)
{
    LoadLinearScene();
    SetOutline({At(5, 0, 1), At(4, 1, 1), At(8, 1, 3), At(3, 2, 1), At(9, 2, 3)});
    const std::vector<ScanPoint> outlineBefore = g_outline;

    (void)BuildSpans();
    const std::string firstFile = ReadFileText("koncni.out");
    // One more than the count, because entry 0 is copied along to keep the indices equal in both
    // tables.
    const std::vector<ScanPoint> firstSpans(g_spans.begin(), g_spans.begin() + g_spanCount + 1);
    (void)BuildSpans();

    // Columns 4 to 8 give 2 + 3 entries and columns 3 to 9 give 2 + 5; a second run that appended
    // would show 24.
    ASSERT_EQ(g_spanCount, 12);
    EXPECT_EQ(ReadFileText("koncni.out"), firstFile);
    for (std::int32_t i = 1; i <= g_spanCount; ++i) {
        EXPECT_EQ(g_spans[i].x, firstSpans[i].x);
        EXPECT_EQ(g_spans[i].y, firstSpans[i].y);
        EXPECT_EQ(g_spans[i].intensity, firstSpans[i].intensity);
    }
    ASSERT_EQ(g_outline.size(), outlineBefore.size());
    for (std::size_t i = 0; i < g_outline.size(); ++i) {
        EXPECT_EQ(g_outline[i].x, outlineBefore[i].x);
        EXPECT_EQ(g_outline[i].intensity, 0.0);
    }
}

TEST_F(SpanBuilder, FewerThanThreeOrderedPointsGiveNoSpansAndAnEmptyFile)
{
    LoadLinearScene();
    for (std::int32_t count = 0; count <= 2; ++count) {
        // The table holds a complete pair throughout, so only the count keeps it from being used.
        SetOutline({At(5, 0, 1), At(4, 1, 1), At(8, 1, 3)});
        g_outlineCount = count;
        // A stale count, which must be reset even when there is nothing to build.
        g_spanCount = 99;

        EXPECT_TRUE(BuildSpans().Ok());

        EXPECT_EQ(g_spanCount, 0) << "count " << count;
        EXPECT_TRUE(std::filesystem::exists("koncni.out"));
        EXPECT_EQ(ReadFileText("koncni.out"), "") << "count " << count;
    }
}

TEST_F(SpanBuilder, PointOfAHorizontalEdgeMakesItsWholePairNaN)
{
    // Vertices 2 and 3 share the top row, so edge 2 is horizontal.
    g_vertex = {Vec3{}, Vec3{200, 250, 0}, Vec3{100, 100, 0}, Vec3{300, 100, 0}};
    g_intensity = {0.0, 0.5, 0.25, 0.75};
    SetOutline({At(100, 100, 1), At(0, 100, 2), At(3, 101, 1), At(99, 102, 1), At(299, 102, 3)});

    (void)BuildSpans();

    // Columns 0 to 3 leave two pixels between the ends, columns 99 to 299 leave 199.
    ASSERT_EQ(g_spanCount, (2 + 2) + (2 + 199));
    // Edge 2 spans no rows, so its end has no defined shade. The NaN spreads to the interpolated
    // entries 3 and 4, while the end on edge 1 and the next pair keep real numbers.
    EXPECT_TRUE(std::isnan(g_spans[1].intensity));
    EXPECT_FALSE(std::isnan(g_spans[2].intensity));
    EXPECT_TRUE(std::isnan(g_spans[3].intensity));
    EXPECT_TRUE(std::isnan(g_spans[4].intensity));
    EXPECT_FALSE(std::isnan(g_spans[5].intensity));
}

TEST_F(SpanBuilder, ColumnsFarApartAreMeasuredWithTheWrappedDistance)
{
    LoadLinearScene();
    constexpr std::int32_t high = std::numeric_limits<std::int32_t>::max() - 2;
    constexpr std::int32_t low = std::numeric_limits<std::int32_t>::min() + 2;
    SetOutline({At(0, 0, 1), At(high, 1, 1), At(low, 1, 3), At(std::numeric_limits<std::int32_t>::min(), 2, 1),
        At(std::numeric_limits<std::int32_t>::max(), 2, 3)});

    (void)BuildSpans();

    // high - low is 2^32 - 5, which wraps to -5: a distance of 5 columns,
    // filled from the smaller column on. The two extremes wrap to 1 apart.
    ASSERT_EQ(g_spanCount, 2 + 4 + 2);
    // Entries 1 and 2 are the ends, so entry 3 is column low + 1 and entry 6 is low + 4, the last
    // before the fifth column away.
    for (std::int32_t m = 3; m <= 6; ++m)
        EXPECT_EQ(g_spans[m].x, low + (m - 2)) << "entry " << m;
    EXPECT_EQ(g_spans[7].x, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(g_spans[8].x, std::numeric_limits<std::int32_t>::max());
}

TEST_F(SpanBuilder, CountBeyondTheTableIsNotRead)
{
    LoadLinearScene();
    SetOutline({At(5, 0, 1), At(4, 1, 1), At(8, 1, 3)});
    // Far more than the three points present; the one real pair still gives its 2 + 3 entries.
    g_outlineCount = 1000;

    (void)BuildSpans();

    EXPECT_EQ(g_spanCount, 5);
}

TEST_F(SpanBuilder, FileThatCannotBeReplacedIsReportedAndTheTableStillFilled)
{
    // A directory of that name keeps the file from being written, so the failure comes from the
    // output and not from the scene.
    std::filesystem::create_directory("koncni.out");
    LoadLinearScene();
    SetOutline({At(5, 0, 1), At(4, 1, 1), At(8, 1, 3)});

    const auto error = BuildSpans();

    ASSERT_TRUE(error.Failed());
    EXPECT_EQ(error.Why().fileName, "koncni.out");
    EXPECT_EQ(g_spanCount, 5);
}

}  // namespace
