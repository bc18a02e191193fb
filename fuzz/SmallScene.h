// The scene the grading fuzzers compare against: a triangle of a few hundred
// pixels, so that each input runs the stages quickly.
#pragma once

#include "core/stages/Scene.h"
#include "core/stages/SceneReset.h"

inline void StoreSmallScene()
{
    ResetScene();
    g_vertex[1] = {30, 10, 0};
    g_vertex[2] = {10, 40, 0};
    g_vertex[3] = {50, 40, 0};
    g_light = {20, 30, 40};
}
