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

void Note(CommandOutcome& outcome, const Result<void, FileError>& written)
{
    if (written.Failed())
        outcome.fileErrors.push_back(written.Why());
}

}  // namespace

CommandOutcome ShowTriangle(const CommandOutput& output)
{
    CommandOutcome outcome;
    if (const Result<void, SceneRefusal> bound = CheckOutlineBound(); bound.Failed()) {
        outcome.refusal = bound.Why();
        return outcome;
    }
    if (output.sceneAccepted)
        output.sceneAccepted();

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
    Result<void, SceneRefusal> room = CheckSpanBound();
    if (room.Ok())
        room = ReserveSpanTable();
    if (room.Failed()) {
        outcome.refusal = room.Why();
        return outcome;
    }
    Note(outcome, BuildSpans(output.writeFile));
    return outcome;
}
