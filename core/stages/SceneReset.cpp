/*
 * Zeroes the fixed tables and empties the vectors, which keep their capacity for the next run.
 */
#include "core/stages/SceneReset.h"

#include "core/stages/Scene.h"

void ResetScene()
{
    g_vertex = {};
    g_light = {};
    g_intensity = {};
    g_outline.clear();
    g_outlineCount = 0;
    g_spans.clear();
    g_spanCount = 0;
}
