// How the input record's values reach the scene tables that the stages read.
#pragma once

#include "core/stages/Scene.h"

// The record's vertices and light go into the scene tables; the colour stays
// in the record, where the pen ramp reads it.
void CopyRecordIntoScene(const InputRecord& record);
