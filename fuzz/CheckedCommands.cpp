/*
 * Runs the input, show and shade steps on the global scene tables and checks the results. Show and
 * shade first take a snapshot and a predicted size, then run the core command with a hook that
 * checks each stage file as it is written. A refusal must leave the snapshot unchanged; an
 * accepted command must match the prediction and, for small scenes, a literal version of the
 * stage. Shading starts from the outline that earlier commands left in the tables.
 */
#include "fuzz/CheckedCommands.h"

#include "core/stages/Commands.h"
#include "core/stages/PlotPoint.h"
#include "core/stages/SpanLayout.h"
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

using namespace core;

namespace {

// Reading the span file back is linear; beyond this many lines only its
// presence is checked, so the big scenes stay quick.
constexpr std::int32_t kCountedSpanLines = 100'000;

// Call only with a refusal that holds a value, since it is dereferenced here; both callers test it
// first.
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

// Writes each stage file as the program does and checks at once that it is
// there and that no temporary was left.
std::optional<FileError> WriteCheckedStageFile(const char* fileName, StageLines lines)
{
    // Checking inside the write ties a failure or a leftover temporary to the file that caused it.
    // The result still goes back to the command that asked for the write.
    std::optional<FileError> failure = WriteStageFile(fileName, lines);
    RequireWritten(failure, fileName);
    return failure;
}

// What the traced outline was, kept before the ordering overwrites it.
struct TracedOutline {
    std::int32_t count = 0;
    std::vector<ScanPoint> table;  // only when it is compared with the plain selection
};

// The checks of the outline in tracing order, just after "Tintrax.out".
TracedOutline CheckTracedOutline(std::int64_t predicted)
{
    TracedOutline traced{g_outlineCount, {}};
    Require(traced.count == predicted, "the outline bound counts exactly the points the tracer appends");
    RequireTablesConsistent();
    // The count was zeroed when the scene was accepted, so points plotted by earlier commands are
    // not in it.
    Require(PlottedPointCount() == traced.count, "every outline point is plotted once");
    Require(CountLines(kOutlineFile) == traced.count, "Tintrax.out has a line per outline point");
    if (traced.count <= kLiteralOutlineLimit) {
        RequireOutlineFileAsLiteral();
        // Outline entries start at index 0, so a count of 5 copies entries 0 to 4.
        traced.table.assign(g_outline.begin(), g_outline.begin() + traced.count);
    }
    return traced;
}

void CheckIntensities()
{
    Require(CountLines(kIntensityFile) == 6, "int1.out has two lines per vertex");
    RequireIntensityFileAsLiteral();
}

void CheckOrderedOutline(TracedOutline traced)
{
    RequireTablesConsistent();
    RequireScanlineOrder(traced.count);
    Require(CountLines(kOrderFile) == g_outlineCount, "test.out has a line per ordered point");
    // The same limit as in CheckTracedOutline: above it the table was never copied and is empty.
    if (traced.count <= kLiteralOutlineLimit) {
        RequireOrderAsLiteral(std::move(traced.table), traced.count);
        RequireOrderFileAsLiteral();
    }
}

// The view plots every span pixel with the pen for its intensity.
void PlotSpans()
{
    // Drops the outline points counted during show and makes the counting plot the target again.
    ResetPlottedPointCount();
    // Span entries start at index 1, so a count of 3 plots entries 1 to 3 and leaves out entry 0.
    for (std::int32_t i = 1; i <= g_spanCount; ++i) {
        const ScanPoint& span = g_spans[static_cast<std::size_t>(i)];
        PlotPoint(span.x, span.y, span.intensity);
    }
    Require(PlottedPointCount() == g_spanCount, "every span pixel is plotted once");
}

}  // namespace

void RunInputCommand(const InputRecord& record)
{
    // Vertices are numbered from 1, so entry 0 is not written. The record's red, green and blue
    // are not used here.
    g_vertex[1] = {record.x1, record.y1, record.z1};
    g_vertex[2] = {record.x2, record.y2, record.z2};
    g_vertex[3] = {record.x3, record.y3, record.z3};
    g_light = {record.lx, record.ly, record.lz};
    RequireTablesConsistent();
}

void RunShowCommand()
{
    const SceneSnapshot before = TakeSnapshot();
    const std::int64_t predicted = TriangleOutlinePointsNeeded(g_vertex[1].y, g_vertex[2].y, g_vertex[3].y);
    TracedOutline traced;
    CommandOutput output;
    output.writeFile = WriteCheckedStageFile;
    output.sceneAccepted = [] { ResetPlottedPointCount(); };
    // traced is captured by reference and filled while ShowTriangle is still running, because the
    // outline in tracing order is gone once it has been ordered.
    output.outlineTraced = [&traced, predicted] { traced = CheckTracedOutline(predicted); };
    const CommandOutcome outcome = ShowTriangle(output);
    if (outcome.refusal.has_value()) {
        RequireRefusalChangedNothing(outcome.refusal, before);
        return;
    }
    CheckIntensities();
    CheckOrderedOutline(std::move(traced));
}

void RunShadeCommand()
{
    const SceneSnapshot before = TakeSnapshot();
    const std::int64_t needed = SpanEntriesNeeded(g_outline, g_outlineCount);
    CommandOutput output;
    output.writeFile = WriteCheckedStageFile;
    const CommandOutcome outcome = ShadeTriangle(output);
    if (outcome.refusal.has_value()) {
        RequireRefusalChangedNothing(outcome.refusal, before);
        return;
    }
    Require(g_spanCount == needed, "the span bound counts exactly the entries the builder writes");

    // Only the input part of the snapshot is compared, as the spans themselves have just been
    // rebuilt.
    Require(TakeShadingInputSnapshot() == before.shadingInput,
        "shading only reads the outline, the vertices and the intensities");
    RequireTablesConsistent();
    PlotSpans();

    if (g_spanCount <= kCountedSpanLines)
        Require(CountLines(kSpanFile) == g_spanCount, "koncni.out has a line per span entry");
    if (g_spanCount <= kLiteralSpanLimit)
        RequireSpanFileAsLiteral();
}
