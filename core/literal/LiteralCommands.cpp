/*
 * Runs the plain stages over the shared global tables; shading builds on the outline that showing
 * leaves ordered, so showing must run first.
 */
#include "core/literal/LiteralCommands.h"

#include "core/literal/LiteralStages.h"
#include "core/literal/ScanlineOrderingLiteral.h"
#include "core/stages/OutlineTracer.h"
#include "core/stages/Scene.h"
#include "core/stages/SpanBuilder.h"
#include "core/stages/VertexIntensities.h"

namespace core {

bool ShowTriangleLiteral()
{
    g_outlineCount = 0;
    TraceOutline();
    bool written = WriteOutlineFileLiteral();
    LightVertices();
    // The writer stands left of && so that it still runs after the outline file failed.
    written = WriteIntensityFileLiteral() && written;
    OrderOutlineLiteral(g_outline, g_outlineCount);
    return WriteOrderFileLiteral(g_outline, g_outlineCount) && written;
}

bool ShadeTriangleLiteral()
{
    FillSpans();
    return WriteSpanFileLiteral();
}

}  // namespace core
