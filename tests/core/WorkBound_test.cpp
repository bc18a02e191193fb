/*
 * Checks the counts that predict how much work a triangle needs, and the limits that refuse it
 * before the work starts. The outline count comes from the vertex rows alone and is compared with
 * what TraceOutline() really produces; the span count comes from the columns of an outline already
 * in g_outline. Both checks read the shared scene globals, so the tests fill these first and
 * afterwards confirm that no outline, span or file was made.
 */
#include "core/stages/WorkBound.h"

#include "core/stages/OutlineTracer.h"
#include "core/stages/SpanLayout.h"
#include "tests/core/StageTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The largest 64-bit count stands for a distance that is infinite or NaN, so it exceeds any limit
// it is compared with.
constexpr std::int64_t kUncountable = std::numeric_limits<std::int64_t>::max();

TEST(OutlinePointsNeeded, CountsWholeRowStepsInEitherDirection)
{
    struct Case {
        double ya;
        double yb;
        std::int64_t expected;
    };
    // The count is the whole part of the row distance plus one for the starting point: 100.5 to
    // 102.2 is 1.7 rows, so 1 + 1 = 2. An edge within one row still needs 1 point.
    const Case cases[] = {
        {100, 250, 151}, {250, 100, 151}, {100.5, 102.2, 2}, {-0.5, 2.5, 4}, {5, 5, 1},
        {-1e9, 1e9, 2'000'000'001}, {0, kInf, kUncountable}, {std::nan(""), 0, kUncountable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutlinePointsNeeded(c.ya, c.yb), c.expected) << c.ya << " to " << c.yb;
}

using WorkBound = StageTest;

TEST_F(WorkBound, OutlineCountMatchesWhatTheTracerProduces)
{
    // The first triangle needs 151 + 1 + 151 = 303 points, its level edge giving one. The last has
    // rows near 1e15, where a double still holds the half row of 17.5 exactly.
    const Vec3 triangles[][3] = {
        {{300, 100, 0}, {150, 250, 0}, {450, 250, 0}},
        {{10.25, -3.5, 0}, {-7, 40.75, 0}, {3, 12.5, 0}},
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{5, 1e15, 0}, {9, 1e15 + 300, 0}, {1, 1e15 + 17.5, 0}},
    };
    for (const auto& t : triangles) {
        // Starts again from zero so that points of the previous triangle cannot enter the
        // comparison.
        g_outlineCount = 0;
        g_vertex = {Vec3{}, t[0], t[1], t[2]};
        TraceOutline();
        EXPECT_EQ(g_outlineCount, OutlinePointsNeeded(t[0].y, t[1].y) + OutlinePointsNeeded(t[1].y, t[2].y)
                + OutlinePointsNeeded(t[2].y, t[0].y));
    }
}

TEST_F(WorkBound, OutlineCheckRefusesRowsThatCannotBeTracedOrAreTooTall)
{
    struct Case {
        double y1, y2, y3;
        std::string message;  // empty when the scene is accepted
    };
    // The accepted limit case adds up edge by edge: 50000 + 1 + 49999 = 100000. Raising vertex 3
    // by half a row makes the last edge 50000 and the total one too many. The row limit is 2^53,
    // from where adding 1 to a double can leave it unchanged; a row that breaks it is reported by
    // its vertex, ahead of the point count.
    const Case cases[] = {
        {100, 250, 250, ""},
        {0, 49999, 49998.5, ""},  // exactly 100000 points
        {0, 49999, 49999, "The triangle needs 100001 outline points; the limit is 100000."},
        {0, 1e6, 1e6, "The triangle needs 2000003 outline points; the limit is 100000."},
        {9007199254740991.0, 9007199254740991.0, 9007199254740991.0, ""},
        {0, 9007199254740992.0, 0,
            "Vertex 2 lies on row 9007199254740992; a row must be a finite number below 9007199254740992 in magnitude."},
        {0, 0, -kInf, "Vertex 3 lies on row -inf; a row must be a finite number below 9007199254740992 in magnitude."},
        {std::nan(""), 0, 0, "Vertex 1 lies on row nan; a row must be a finite number below 9007199254740992 in magnitude."},
    };
    for (const auto& c : cases) {
        g_vertex = {Vec3{}, Vec3{0, c.y1, 0}, Vec3{0, c.y2, 0}, Vec3{0, c.y3, 0}};
        const auto refusal = CheckOutlineBound();
        EXPECT_EQ(refusal.Failed() ? refusal.Why().message : std::string(), c.message) << c.y1 << ", " << c.y2 << ", " << c.y3;
    }
    // Checking touched neither the outline nor the directory.
    EXPECT_EQ(g_outlineCount, 0);
    EXPECT_TRUE(g_outline.empty());
    EXPECT_TRUE(std::filesystem::is_empty(m_directory.Path()));
}

// Outline entries that differ only in their column, so the span counts below depend on nothing
// else.
ScanPoint Column(std::int32_t x)
{
    return {0.0, x, 1, 0, 1};
}

TEST_F(WorkBound, SpanCountIsTwoEndsPlusTheInteriorOfEveryPair)
{
    // Entry 0 belongs to no pair; pairs start at entry 1, here (4, 8), (6, 5), (9, 6) and (6, 6).
    // A pair d columns apart needs 2 ends plus d - 1 interior entries, so d = 4 gives 5, while d =
    // 0 still gives 2. The order of the two columns does not matter.
    g_outline = {Column(0), Column(4), Column(8), Column(6), Column(5), Column(9), Column(6), Column(6),
        Column(6), Column(1)};
    g_outlineCount = 10;
    // d = 4, 1, 3 and 0; the last entry is unpaired.
    EXPECT_EQ(SpanEntriesNeeded(g_outline, g_outlineCount), 5 + 2 + 4 + 2);
    // Two entries leave entry 1 without a partner, so nothing is counted; a negative count also
    // gives 0.
    EXPECT_EQ(SpanEntriesNeeded(g_outline, 2), 0);
    EXPECT_EQ(SpanEntriesNeeded(g_outline, 3), 5);
    EXPECT_EQ(SpanEntriesNeeded(g_outline, -1), 0);
}

TEST_F(WorkBound, SpanCheckRefusesAboveTheLimit)
{
    constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t left;
        std::int32_t right;
        std::string message;
    };
    // The widest case is 2147483648 columns apart, one more than a 32-bit signed integer holds, so
    // the difference has to be taken in 64 bits.
    const Case cases[] = {
        {0, 16'777'215, ""},  // 16777216 entries
        {0, 16'777'216, "The triangle needs 16777217 span entries; the limit is 16777216."},
        {int32Min, 0, "The triangle needs 2147483649 span entries; the limit is 16777216."},
    };
    for (const auto& c : cases) {
        // The first column only fills the unpaired entry 0; the pair under test sits at entries 1
        // and 2.
        g_outline = {Column(0), Column(c.left), Column(c.right)};
        g_outlineCount = 3;
        const auto refusal = CheckSpanBound();
        EXPECT_EQ(refusal.Failed() ? refusal.Why().message : std::string(), c.message) << c.left << " to " << c.right;
    }
    EXPECT_EQ(g_spanCount, 0);
    EXPECT_TRUE(g_spans.empty());
    EXPECT_TRUE(std::filesystem::is_empty(m_directory.Path()));
}

}  // namespace
