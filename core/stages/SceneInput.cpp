/*
 * Copies the record's vertices to entries 1 to 3, leaving entry 0 untouched, and its light.
 */
#include "core/stages/SceneInput.h"

void CopyRecordIntoScene(const InputRecord& record)
{
    g_vertex[1] = {record.x1, record.y1, record.z1};
    g_vertex[2] = {record.x2, record.y2, record.z2};
    g_vertex[3] = {record.x3, record.y3, record.z3};
    g_light = {record.lx, record.ly, record.lz};
}
