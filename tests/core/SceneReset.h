// Puts every scene table back to its state at program start. The tables are
// globals, so one test would otherwise see what the previous one left.
#pragma once

#include "Scene.h"

inline void ResetScene()
{
    g_vertex = {};
    g_light = {};
    g_intensity = {};
    g_outline.clear();
    g_outlineCount = 0;
    g_spans.clear();
    g_spanCount = 0;
}
