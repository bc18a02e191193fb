#include "fuzz/CheckedCommands.h"

#include "core/stages/OutlineTracer.h"
#include "core/stages/PlotPoint.h"
#include "core/stages/ScanlineOrdering.h"
#include "core/stages/SpanBuilder.h"
#include "core/stages/SpanLayout.h"
#include "core/stages/VertexIntensities.h"
#include "core/stages/WorkBound.h"
#include "fuzz/CountingPlot.h"
#include "fuzz/LiteralAgreement.h"
#include "fuzz/Require.h"
#include "fuzz/SceneSnapshot.h"
#include "fuzz/StageFiles.h"
#include "fuzz/TableInvariants.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// Reading the span file back is linear; beyond this many lines only its
// presence is checked, so the big scenes stay quick.
constexpr std::int32_t kCountedSpanLines = 100'000;

void RequireRefusalChangedNothing(const std::optional<SceneRefusal>& refusal, const SceneSnapshot& before)
{
    Require(!refusal->message.empty(), "a refusal says why");
    Require(TakeSnapshot() == before, "a refused command changes no table");
}

void RequireWritten(const std::optional<FileError>& failure, const char* name)
{
    Require(!failure.has_value(), "a stage file can be written in a plain working directory");
    Require(IsPlainFile(name), "a stage file written is there afterwards");
    Require(!AnyTemporaryLeft(), "no temporary is left beside the stage files");
}

std::int32_t TraceAndWriteOutline()
{
    const std::int64_t predicted = TriangleOutlinePointsNeeded(g_vertex[1].y, g_vertex[2].y, g_vertex[3].y);
    g_outlineCount = 0;
    TraceOutline(g_vertex[1].x, g_vertex[1].y, g_vertex[2].x, g_vertex[2].y, g_vertex[3].x, g_vertex[3].y);
    const std::int32_t traced = g_outlineCount;
    Require(traced == predicted, "the outline bound counts exactly the points the tracer appends");
    RequireTablesConsistent();

    ResetPlottedPointCount();
    RequireWritten(WriteOutlineFile(), kOutlineFile);
    Require(PlottedPointCount() == traced, "every outline point is plotted once");
    Require(CountLines(kOutlineFile) == traced, "Tintrax.out has a line per outline point");
    if (traced <= kLiteralOutlineLimit)
        RequireOutlineFileAsLiteral();
    return traced;
}

void ComputeAndCheckIntensities()
{
    RequireWritten(ComputeVertexIntensities(), kIntensityFile);
    Require(CountLines(kIntensityFile) == 6, "int1.out has two lines per vertex");
    RequireIntensityFileAsLiteral();
}

void OrderTracedOutline(std::int32_t traced)
{
    const bool compareWithLiteral = traced <= kLiteralOutlineLimit;
    std::vector<ScanPoint> tracedTable;
    if (compareWithLiteral)
        tracedTable.assign(g_outline.begin(), g_outline.begin() + traced);

    RequireWritten(OrderOutline(g_outline, g_outlineCount), kOrderFile);
    RequireTablesConsistent();
    RequireScanlineOrder(traced);
    Require(CountLines(kOrderFile) == g_outlineCount, "test.out has a line per ordered point");
    if (compareWithLiteral) {
        RequireOrderAsLiteral(std::move(tracedTable), traced);
        RequireOrderFileAsLiteral();
    }
}

// The view plots every span pixel with the pen for its intensity.
void PlotSpans()
{
    ResetPlottedPointCount();
    for (std::int32_t i = 1; i <= g_spanCount; ++i) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        PlotPoint(span.x, span.y, span.intensity);
    }
    Require(PlottedPointCount() == g_spanCount, "every span pixel is plotted once");
}

}  // namespace

void RunInputCommand(const InputRecord& record)
{
    g_vertex[1] = {record.x1, record.y1, record.z1};
    g_vertex[2] = {record.x2, record.y2, record.z2};
    g_vertex[3] = {record.x3, record.y3, record.z3};
    g_light = {record.lx, record.ly, record.lz};
    RequireTablesConsistent();
}

void RunShowCommand()
{
    const SceneSnapshot before = TakeSnapshot();
    if (const auto refusal = CheckOutlineBound()) {
        RequireRefusalChangedNothing(refusal, before);
        return;
    }
    const std::int32_t traced = TraceAndWriteOutline();
    ComputeAndCheckIntensities();
    OrderTracedOutline(traced);
}

void RunShadeCommand()
{
    const SceneSnapshot before = TakeSnapshot();
    if (const auto refusal = CheckSpanBound()) {
        RequireRefusalChangedNothing(refusal, before);
        return;
    }
    const std::int64_t needed = SpanEntriesNeeded(g_outline, g_outlineCount);
    RequireWritten(BuildSpans(g_outline), kSpanFile);
    Require(g_spanCount == needed, "the span bound counts exactly the entries the builder writes");

    Require(TakeShadingInputSnapshot() == before.shadingInput,
        "shading only reads the outline, the vertices and the intensities");
    RequireTablesConsistent();
    PlotSpans();

    if (g_spanCount <= kCountedSpanLines)
        Require(CountLines(kSpanFile) == g_spanCount, "koncni.out has a line per span entry");
    if (g_spanCount <= kLiteralSpanLimit)
        RequireSpanFileAsLiteral();
}
