#include "core/stages/ScanlineOrdering.h"

#include "core/literal/ScanlineOrderingLiteral.h"
#include "core/stages/OutlineTracer.h"
#include "core/stages/ScanlineSelection.h"
#include "tests/core/StageTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace core;

namespace {

constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

// What a fixture says about an ordered point.
struct Entry {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int16_t edge = 0;

    friend bool operator==(const Entry&, const Entry&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Entry& entry)
    {
        return out << "(" << entry.x << ", " << entry.y << ", edge " << entry.edge << ")";
    }
};

std::vector<Entry> Entries(const std::vector<ScanPoint>& table, std::int32_t count)
{
    std::vector<Entry> entries;
    for (std::int32_t i = 0; i < count; ++i)
        entries.push_back({table[i].x, table[i].y, table[i].edge});
    return entries;
}

ScanPoint Point(std::int32_t x, std::int32_t y, std::int16_t edge, std::int32_t z = 0)
{
    ScanPoint point;
    point.x = x;
    point.y = y;
    point.z = z;
    point.edge = edge;
    return point;
}

// The outline the tracer makes of a triangle, exactly as many entries long
// as it has points.
std::vector<ScanPoint> TracedOutline(double x1, double y1, double x2, double y2, double x3, double y3)
{
    g_outline.clear();
    g_outlineCount = 0;
    SetTriangle(x1, y1, x2, y2, x3, y3);
    TraceOutline();
    g_outline.resize(static_cast<std::size_t>(g_outlineCount));
    return g_outline;
}

// OrderOutline on `table` in the place of the scene's outline.
std::optional<FileError> OrderTable(std::vector<ScanPoint>& table, std::int32_t& count)
{
    g_outline = std::move(table);
    g_outlineCount = count;
    std::optional<FileError> error = OrderOutline();
    table = std::move(g_outline);
    count = g_outlineCount;
    return error;
}

void OrderWithFile(std::vector<ScanPoint>& table, std::int32_t& count)
{
    const auto error = OrderTable(table, count);
    EXPECT_FALSE(error.has_value()) << error->Message();
}

struct Ordering {
    const char* name;
    void (*order)(std::vector<ScanPoint>&, std::int32_t&);
};

// The fixtures hold for both forms: for the program's own, and for the
// literal one that the program's is compared with below.
const Ordering kOrderings[] = {
    {"fast", OrderWithFile},
    {"literal", OrderOutlineLiteral},
};

std::vector<Entry> Ordered(const Ordering& ordering, std::vector<ScanPoint> table)
{
    auto count = static_cast<std::int32_t>(table.size());
    ordering.order(table, count);
    return Entries(table, count);
}

// A triangle shaped like the default one: apex (apexX, top), the other two
// vertices `height` rows lower and `height` columns to either side, with the
// horizontal edge as edge 2. Every row below the apex pairs edge 1 with
// edge 3, and the bottom-left vertex ends the table alone.
std::vector<Entry> ExpectedForDefaultShape(std::int32_t apexX, std::int32_t top, std::int32_t height)
{
    std::vector<Entry> expected{{apexX, top, 1}};
    for (std::int32_t t = 1; t < height; ++t) {
        expected.push_back({apexX - t, top + t, 1});
        expected.push_back({apexX + t, top + t, 3});
    }
    expected.push_back({apexX - height, top + height, 1});
    return expected;
}

std::vector<ScanPoint> DefaultShapeOutline(std::int32_t apexX, std::int32_t top, std::int32_t height)
{
    return TracedOutline(apexX, top, apexX - height, top + height, apexX + height, top + height);
}

using ScanlineOrdering = StageTest;

TEST_F(ScanlineOrdering, DefaultTrianglePairsEveryRowAndDropsTheHorizontalEdgeAndBottomRight)
{
    const auto outline = DefaultShapeOutline(300, 100, 150);
    ASSERT_EQ(outline.size(), 303u);
    const auto expected = ExpectedForDefaultShape(300, 100, 150);
    ASSERT_EQ(expected.size(), 300u);
    for (const auto& ordering : kOrderings)
        EXPECT_EQ(Ordered(ordering, outline), expected) << ordering.name;
}

TEST_F(ScanlineOrdering, OrdersOutlinesFarBeyondFiveHundredPoints)
{
    std::vector<ScanPoint> table = DefaultShapeOutline(6000, 100, 5000);
    auto count = static_cast<std::int32_t>(table.size());
    ASSERT_EQ(count, 10003);
    ASSERT_FALSE(OrderTable(table, count).has_value());
    EXPECT_EQ(Entries(table, count), ExpectedForDefaultShape(6000, 100, 5000));
}

TEST_F(ScanlineOrdering, MiddleVertexRowPairsWithTheLongEdge)
{
    const auto outline = TracedOutline(100, 100, 50, 200, 200, 300);
    ASSERT_EQ(outline.size(), 403u);
    for (const auto& ordering : kOrderings) {
        SCOPED_TRACE(ordering.name);
        const auto entries = Ordered(ordering, outline);
        ASSERT_EQ(entries.size(), 400u);
        EXPECT_EQ(entries[0], (Entry{100, 100, 1}));
        for (std::int32_t t = 1; t <= 199; ++t) {
            const Entry& left = entries[2 * t - 1];
            const Entry& right = entries[2 * t];
            EXPECT_EQ(left.y, 100 + t);
            EXPECT_EQ(right.y, 100 + t);
            EXPECT_NE(left.x, right.x) << "row " << 100 + t;
        }
        // Row 200 is where edge 1 hands over to edge 2 at the middle vertex.
        EXPECT_EQ(entries[199], (Entry{50, 200, 1}));
        EXPECT_EQ(entries[200].edge, 3);
        EXPECT_EQ(entries[399], (Entry{200, 300, 2}));
    }
}

TEST_F(ScanlineOrdering, SharedTopRowPairsConsecutiveRowsWhicheverEdgeIsHorizontal)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2, x3, y3;
        Entry first;
        Entry second;
    };
    const Case cases[] = {
        // The horizontal edge's point at column 0 is the first point on the
        // top row in table order.
        {"edge 1", 100, 100, 300, 100, 200, 250, {0, 100, 1}, {300, 100, 2}},
        // Edge 1 traces the left corner first; the horizontal edge comes
        // last and its point is never taken.
        {"edge 3", 100, 100, 200, 250, 300, 100, {100, 100, 1}, {300, 100, 2}},
        // The horizontal edge's point comes before edge 3's corner and is
        // paired with the first point of the next row.
        {"edge 2", 200, 250, 100, 100, 300, 100, {100, 100, 1}, {0, 100, 2}},
    };
    for (const auto& c : cases) {
        const auto outline = TracedOutline(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3);
        for (const auto& ordering : kOrderings) {
            SCOPED_TRACE(std::string(c.name) + ", " + ordering.name);
            const auto entries = Ordered(ordering, outline);
            ASSERT_EQ(entries.size(), 301u);
            EXPECT_EQ(entries[0], c.first);
            EXPECT_EQ(entries[1], c.second);
            for (std::int32_t t = 1; t <= 150; ++t) {
                EXPECT_EQ(entries[2 * t - 1].y, 99 + t);
                EXPECT_EQ(entries[2 * t].y, 100 + t);
            }
            for (std::size_t i = 2; i < entries.size(); ++i)
                EXPECT_NE(entries[i].x, 0) << "entry " << i;
        }
    }
}

TEST_F(ScanlineOrdering, VerticesAtTheOriginLeaveOneEntry)
{
    const auto outline = TracedOutline(0, 0, 0, 0, 0, 0);
    ASSERT_EQ(outline.size(), 3u);
    for (const auto& ordering : kOrderings)
        EXPECT_EQ(Ordered(ordering, outline), (std::vector<Entry>{{0, 0, 1}})) << ordering.name;
}

TEST_F(ScanlineOrdering, ThinTriangleKeepsOnePointOfASharedColumnAndDropsTheLowestPoint)
{
    const auto outline = TracedOutline(39, 16, 47, 22, 50, 44);
    ASSERT_EQ(outline.size(), 59u);
    for (const auto& ordering : kOrderings) {
        SCOPED_TRACE(ordering.name);
        const auto entries = Ordered(ordering, outline);
        ASSERT_EQ(entries.size(), 54u);
        EXPECT_EQ(entries[51].x, 50);
        EXPECT_EQ(entries[51].y, 42);
        EXPECT_EQ(entries[52].x, 49);
        EXPECT_EQ(entries[52].y, 42);
        EXPECT_EQ(entries[53].x, 50);
        EXPECT_EQ(entries[53].y, 43);
    }
}

// Five points: an apex, a row holding a pair and a point that comes too late
// to be taken, and the lowest point, whose column differs from the last
// slot's and so ends the table. Column and edge take their extreme values.
std::vector<ScanPoint> SmallTable()
{
    return {
        Point(10, 1, 1),
        Point(9, 2, 1),
        Point(kMinInt, 2, std::numeric_limits<std::int16_t>::min(), -7),
        Point(10, 3, 1),
        Point(11, 2, 3),
    };
}

TEST_F(ScanlineOrdering, WritesOneLinePerEntryAndLeavesTheRestOfTheTable)
{
    std::vector<ScanPoint> table = SmallTable();
    std::int32_t count = 5;
    ASSERT_FALSE(OrderTable(table, count).has_value());

    EXPECT_EQ(count, 4);
    const std::vector<Entry> expected{{10, 1, 1}, {9, 2, 1}, {kMinInt, 2, -32768}, {10, 3, 1}, {11, 2, 3}};
    EXPECT_EQ(Entries(table, 5), expected);
    EXPECT_EQ(table[2].z, -7);
    EXPECT_EQ(ReadFileText("test.out"),
        " x = 10, y = 1, z = 0, StRobu = 1 \n"
        " x = 9, y = 2, z = 0, StRobu = 1 \n"
        " x = -2147483648, y = 2, z = -7, StRobu = -32768 \n"
        " x = 10, y = 3, z = 0, StRobu = 1 \n");
}

TEST_F(ScanlineOrdering, FileMatchesTheFprintfWriter)
{
    const std::vector<ScanPoint> tables[] = {SmallTable(), DefaultShapeOutline(300, 100, 150)};
    for (std::vector<ScanPoint> table : tables) {
        auto count = static_cast<std::int32_t>(table.size());
        ASSERT_FALSE(OrderTable(table, count).has_value());
        const std::string written = ReadFileText("test.out");
        ASSERT_TRUE(WriteOrderFileLiteral(table, count));
        EXPECT_EQ(written, ReadFileText("test.out")) << count << " entries";
    }
}

TEST_F(ScanlineOrdering, EmptyOutlineWritesAnEmptyFile)
{
    std::ofstream("test.out") << "earlier content\n";
    std::vector<ScanPoint> table;
    std::int32_t count = 0;
    ASSERT_FALSE(OrderTable(table, count).has_value());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ReadFileText("test.out"), "");
}

TEST_F(ScanlineOrdering, UnwritableFileIsReportedAndTheTableIsStillOrdered)
{
    // A directory where the file belongs cannot be replaced by a file.
    std::filesystem::create_directory("test.out");
    std::vector<ScanPoint> table = SmallTable();
    std::int32_t count = 5;
    const auto error = OrderTable(table, count);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fileName, "test.out");
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(std::filesystem::is_directory("test.out"));
}

// The differential tests: the fast selection against the literal one.

::testing::AssertionResult SameOrder(const std::vector<ScanPoint>& table, std::int32_t count)
{
    std::vector<ScanPoint> fast = table;
    std::int32_t fastCount = count;
    SelectScanlineOrder(fast, fastCount);
    std::vector<ScanPoint> literal = table;
    std::int32_t literalCount = count;
    OrderOutlineLiteral(literal, literalCount);

    if (fastCount != literalCount)
        return ::testing::AssertionFailure() << "count " << fastCount << ", literal " << literalCount;
    // The whole table, so that the entries beyond the new count are checked
    // too: both forms leave them as they were.
    for (std::size_t i = 0; i < table.size(); ++i) {
        const ScanPoint& a = fast[i];
        const ScanPoint& b = literal[i];
        if (a.x != b.x || a.y != b.y || a.z != b.z || a.edge != b.edge || a.intensity != b.intensity) {
            return ::testing::AssertionFailure() << "entry " << i << " of " << fastCount << ": "
                << Entry{a.x, a.y, a.edge} << ", literal " << Entry{b.x, b.y, b.edge};
        }
    }
    return ::testing::AssertionSuccess();
}

using Random = std::mt19937_64;

double Real(Random& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

int Integer(Random& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

struct Triangle {
    double x[3];
    double y[3];

    friend std::ostream& operator<<(std::ostream& out, const Triangle& t)
    {
        out << std::setprecision(17);
        for (int k = 0; k < 3; ++k)
            out << " (" << t.x[k] << ", " << t.y[k] << ")";
        return out;
    }
};

Triangle Around(Random& random, double centreX, double centreY, double width, double height)
{
    Triangle t{};
    for (int k = 0; k < 3; ++k) {
        t.x[k] = centreX + Real(random, -width, width);
        t.y[k] = centreY + Real(random, -height, height);
    }
    return t;
}

// The kinds of triangle the comparison is made over. Each says what it
// provokes; most are small, since the literal form is quadratic.
Triangle Fractional(Random& random)
{
    return Around(random, 0, 0, 300, 120);
}

// On a coarse grid, vertical and horizontal edges, shared columns and
// coincident vertices are frequent.
Triangle Grid(Random& random)
{
    Triangle t{};
    for (int k = 0; k < 3; ++k) {
        t.x[k] = Integer(random, -12, 12);
        t.y[k] = Integer(random, -12, 12);
    }
    return t;
}

Triangle HorizontalEdge(Random& random)
{
    Triangle t = Integer(random, 0, 1) ? Fractional(random) : Grid(random);
    // Edge k + 1 joins vertex k + 1 and the one after it.
    const int k = Integer(random, 0, 2);
    t.y[(k + 1) % 3] = t.y[k];
    return t;
}

Triangle VerticalEdge(Random& random)
{
    Triangle t = Fractional(random);
    const int k = Integer(random, 0, 2);
    t.x[(k + 1) % 3] = t.x[k];
    return t;
}

Triangle Coincident(Random& random)
{
    Triangle t = Fractional(random);
    const int k = Integer(random, 0, 2);
    t.x[(k + 1) % 3] = t.x[k];
    t.y[(k + 1) % 3] = t.y[k];
    if (Integer(random, 0, 3) == 0) {
        t.x[(k + 2) % 3] = t.x[k];
        t.y[(k + 2) % 3] = t.y[k];
    }
    return t;
}

Triangle ThinAndTall(Random& random)
{
    return Around(random, Real(random, -200, 200), 0, 2, Real(random, 50, 500));
}

// -0.5 and 0.5 both truncate to row 0, and negative columns are truncated
// without rounding.
Triangle AroundRowZero(Random& random)
{
    return Around(random, 0, 0, 6, 3);
}

// Columns beyond 32 bits wrap, and from 2^63 on they become 0.
Triangle HugeColumns(Random& random)
{
    const double reach = Integer(random, 0, 1) ? 1e10 : 2e19;
    return Around(random, 0, 0, reach, 60);
}

// Rows that pass from 2^31 - 1 to -2^31 (or back), so the highest rows on
// screen are no longer the smallest numbers.
Triangle RowsAcrossWrap(Random& random)
{
    const double edge = Integer(random, 0, 1) ? 2147483648.0 : -2147483649.0;
    return Around(random, 0, edge, 100, 40);
}

// Rows near 2^52 wrap many times over and the edge equations lose their
// fractions.
Triangle HugeRows(Random& random)
{
    return Around(random, 0, Real(random, 1e15, 4e15), 100, 40);
}

TEST(ScanlineOrderingDifferential, FastAgreesWithLiteralOnTracedTriangles)
{
    using Maker = Triangle (*)(Random&);
    const Maker makers[] = {Fractional, Grid, HorizontalEdge, VerticalEdge, Coincident, ThinAndTall,
        AroundRowZero, HugeColumns, RowsAcrossWrap, HugeRows};
    Random random(20240611);
    for (int round = 0; round < 200; ++round) {
        for (const Maker make : makers) {
            const Triangle t = make(random);
            const auto outline = TracedOutline(t.x[0], t.y[0], t.x[1], t.y[1], t.x[2], t.y[2]);
            ASSERT_TRUE(SameOrder(outline, static_cast<std::int32_t>(outline.size())))
                << "round " << round << ", triangle" << t;
        }
    }
    g_outline.clear();
    g_outlineCount = 0;
}

struct HandMadeTable {
    std::vector<ScanPoint> table;
    std::int32_t count = 0;
};

// Points drawn from a few rows and a few columns, so duplicates, crowded
// rows and repeated columns are common, with a few entries beyond the count
// for the ordering to leave alone.
HandMadeTable RandomTable(Random& random, std::int32_t firstRow, std::int32_t firstColumn)
{
    const auto offset = [&random](std::int32_t first, int spread) {
        // Rows and columns may start near the 32-bit ends and wrap on purpose.
        const auto step = static_cast<std::uint32_t>(Integer(random, 0, spread - 1));
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(first) + step);
    };
    HandMadeTable made;
    made.count = Integer(random, 0, 300);
    const int rows = Integer(random, 1, 12);
    const int columns = Integer(random, 1, 6);
    made.table.resize(static_cast<std::size_t>(made.count + Integer(random, 0, 3)));
    for (ScanPoint& point : made.table) {
        point.y = offset(firstRow, rows);
        point.x = offset(firstColumn, columns);
        point.z = Integer(random, -5, 5);
        point.edge = static_cast<std::int16_t>(Integer(random, -1, 4));
        point.intensity = Real(random, -1, 2);
    }
    return made;
}

TEST(ScanlineOrderingDifferential, FastAgreesWithLiteralOnHandMadeTables)
{
    const std::int32_t starts[] = {-6, 0, 1000, kMaxInt - 5, kMinInt};
    Random random(7);
    for (int round = 0; round < 600; ++round) {
        for (const std::int32_t firstRow : starts) {
            const std::int32_t firstColumn = starts[Integer(random, 0, 4)];
            const HandMadeTable made = RandomTable(random, firstRow, firstColumn);
            ASSERT_TRUE(SameOrder(made.table, made.count)) << "round " << round << ", rows from " << firstRow;
        }
    }
}

}  // namespace
