/*
 * Sequences the stages of both drawing commands, which pass data on through the global scene
 * tables. A refusal returns before the stages run, while a file error is only noted and the later
 * stages still run. ShadeTriangle works on the outline as ShowTriangle left it, so the order of
 * the two commands matters.
 */
#include "core/stages/Commands.h"

#include "core/stages/OutlineTracer.h"
#include "core/stages/ScanlineOrdering.h"
#include "core/stages/Scene.h"
#include "core/stages/SpanBuilder.h"
#include "core/stages/VertexIntensities.h"
#include "core/stages/WorkBound.h"

#include <utility>

using namespace core;

namespace {

void Note(CommandOutcome& outcome, std::optional<FileError> error)
{
    if (error.has_value())
        outcome.fileErrors.push_back(std::move(*error));
}

}  // namespace

CommandOutcome ShowTriangle(const CommandOutput& output)
{
    CommandOutcome outcome;
    outcome.refusal = CheckOutlineBound();
    if (outcome.refusal.has_value())
        return outcome;
    if (output.sceneAccepted)
        output.sceneAccepted();

    // Tracing appends at this index, so without the reset a second run would extend the old
    // outline.
    g_outlineCount = 0;
    TraceOutline();
    Note(outcome, WriteOutlineFile(output.plot, output.writeFile));
    if (output.outlineTraced)
        output.outlineTraced();
    Note(outcome, ComputeVertexIntensities(output.writeFile));
    Note(outcome, OrderOutline(output.writeFile));
    return outcome;
}

CommandOutcome ShadeTriangle(const CommandOutput& output)
{
    CommandOutcome outcome;
    outcome.refusal = CheckSpanBound();
    if (!outcome.refusal.has_value())
        outcome.refusal = ReserveSpanTable();
    if (outcome.refusal.has_value())
        return outcome;
    Note(outcome, BuildSpans(output.writeFile));
    return outcome;
}
