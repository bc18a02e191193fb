// The step sequence of "Sencenje": how an ordered outline divides the span
// table into scan rows, and where each step (a row, a pixel, back a row, the
// rest) leaves the count of painted entries, up to the end and back to the
// start.
#include "view/ShadingSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ScanPoint Point(std::int32_t x, std::int32_t y)
{
    return {0.0, x, y, 0, 1};
}

// The apex, then pairs: (299, 101)-(301, 101) has d = 2 and one pixel
// between, (298, 102)-(302, 102) three between, and so on.
std::vector<ScanPoint> WideningOutline(int pairs)
{
    std::vector<ScanPoint> outline{Point(300, 100)};
    for (int t = 1; t <= pairs; ++t) {
        outline.push_back(Point(300 - t, 100 + t));
        outline.push_back(Point(300 + t, 100 + t));
    }
    return outline;
}

struct RowsCase {
    const char* name;
    std::vector<ScanPoint> outline;
    std::int32_t spanCount;
    std::vector<ScanRow> rows;  // first entry, last entry, outline entry
};

const RowsCase kRowsCases[] = {
    {"two ends and the pixels between", WideningOutline(3), 15, {{1, 3, 1}, {4, 8, 3}, {9, 15, 5}}},
    {"ends in neighbouring columns and in one column",
        {Point(5, 0), Point(4, 1), Point(5, 1), Point(6, 2), Point(6, 2)}, 4, {{1, 2, 1}, {3, 4, 3}}},
    {"the ends' order does not matter", {Point(5, 0), Point(9, 1), Point(5, 1)}, 5, {{1, 5, 1}}},
    {"an even count leaves its last entry unpaired", {Point(5, 0), Point(4, 1), Point(6, 1), Point(3, 2)}, 3,
        {{1, 3, 1}}},
    {"a lone apex makes no row", {Point(5, 0)}, 0, {}},
    {"rows stop where the span table stops", WideningOutline(3), 6, {{1, 3, 1}, {4, 6, 3}}},
};

TEST(ShadingStepRows, AreThePairsOfTheOrderedOutlineInSpanTableOrder)
{
    for (const RowsCase& c : kRowsCases) {
        SCOPED_TRACE(c.name);
        const ShadingSteps steps = ShadingSteps::OfOrderedOutline(c.outline, static_cast<std::int32_t>(c.outline.size()),
            c.spanCount);
        ASSERT_EQ(steps.Rows().size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(steps.Rows()[i].firstEntry, c.rows[i].firstEntry) << i;
            EXPECT_EQ(steps.Rows()[i].lastEntry, c.rows[i].lastEntry) << i;
            EXPECT_EQ(steps.Rows()[i].outlineEntry, c.rows[i].outlineEntry) << i;
        }
        EXPECT_EQ(steps.EntryCount(), c.rows.empty() ? 0 : c.rows.back().lastEntry);
        EXPECT_EQ(steps.Painted(), 0);
    }
}

TEST(ShadingStepRows, ReadOnlyTheOutlineCountAndNeverPastTheTable)
{
    const std::vector<ScanPoint> outline = WideningOutline(3);
    EXPECT_EQ(ShadingSteps::OfOrderedOutline(outline, 3, 100).Rows().size(), 1u);
    EXPECT_EQ(ShadingSteps::OfOrderedOutline(outline, 1000, 100).Rows().size(), 3u);
    EXPECT_TRUE(ShadingSteps::OfOrderedOutline(outline, -5, 100).Rows().empty());
}

// One step and where it leaves the painted count, with the entries it
// paints (or, going back, takes away).
enum class Step { Row, Pixel, Back, Rest };
struct StepCase {
    Step step;
    EntryRange changed;
    std::int32_t painted;
};

TEST(ShadingStepSequence, RowsPixelsBackAndTheRestWalkTheTableInItsOrder)
{
    // Rows of 3, 5 and 7 entries: 1-3, 4-8, 9-15.
    const std::vector<StepCase> sequence = {
        {Step::Row, {1, 3}, 3},
        {Step::Row, {4, 8}, 8},
        {Step::Pixel, {9, 9}, 9},
        {Step::Pixel, {10, 10}, 10},
        // A row begun goes back to its start, then the row before it.
        {Step::Back, {9, 10}, 8},
        {Step::Back, {4, 8}, 3},
        // From within a row, the next row step finishes that row.
        {Step::Pixel, {4, 4}, 4},
        {Step::Row, {5, 8}, 8},
        {Step::Rest, {9, 15}, 15},
        // At the end nothing more is painted, but a row can still go back.
        {Step::Row, {1, 0}, 15},
        {Step::Pixel, {1, 0}, 15},
        {Step::Rest, {1, 0}, 15},
        {Step::Back, {9, 15}, 8},
        {Step::Back, {4, 8}, 3},
        {Step::Back, {1, 3}, 0},
        // Before the start there is nothing to take away.
        {Step::Back, {1, 0}, 0},
        {Step::Pixel, {1, 1}, 1},
        {Step::Back, {1, 1}, 0},
    };
    ShadingSteps steps = ShadingSteps::OfOrderedOutline(WideningOutline(3), 7, 15);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const StepCase& c = sequence[i];
        EntryRange changed;
        switch (c.step) {
        case Step::Row:
            changed = steps.NextRow();
            break;
        case Step::Pixel:
            changed = steps.NextPixel();
            break;
        case Step::Back:
            changed = steps.BackRow();
            break;
        case Step::Rest:
            changed = steps.Rest();
            break;
        }
        EXPECT_EQ(changed.IsEmpty(), c.changed.IsEmpty()) << "step " << i;
        if (!c.changed.IsEmpty()) {
            EXPECT_EQ(changed.first, c.changed.first) << "step " << i;
            EXPECT_EQ(changed.last, c.changed.last) << "step " << i;
        }
        EXPECT_EQ(steps.Painted(), c.painted) << "step " << i;
        EXPECT_EQ(steps.AtEnd(), c.painted == 15) << "step " << i;
    }
}

TEST(ShadingStepSequence, ThroughPaintsUpToAnEntryAndNoFurtherThanTheTable)
{
    ShadingSteps steps = ShadingSteps::OfOrderedOutline(WideningOutline(3), 7, 15);
    const EntryRange first = steps.Through(6);
    EXPECT_EQ(first.first, 1);
    EXPECT_EQ(first.last, 6);
    EXPECT_TRUE(steps.Through(4).IsEmpty());
    EXPECT_EQ(steps.Painted(), 6);
    EXPECT_EQ(steps.Through(99).last, 15);
    EXPECT_TRUE(steps.AtEnd());
}

TEST(ShadingStepSequence, AnEmptyTableIsAtItsEndFromTheStart)
{
    ShadingSteps steps = ShadingSteps::OfOrderedOutline({}, 0, 0);
    EXPECT_TRUE(steps.AtEnd());
    EXPECT_TRUE(steps.NextRow().IsEmpty());
    EXPECT_TRUE(steps.NextPixel().IsEmpty());
    EXPECT_TRUE(steps.BackRow().IsEmpty());
    EXPECT_EQ(steps.RowIndexOf(1), -1);
}

}  // namespace
