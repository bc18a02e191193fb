// Smooth shading proper: interpolates the vertex intensities along the edges
// to both ends of every scanline pair, then across the row to every pixel in
// between.
#pragma once

#include "core/files/StageFault.h"
#include "core/stages/Scene.h"

#include <optional>
#include <vector>

class StageFile;

// Fills g_spans[1..g_spanCount] from the ordered outline and writes
// "koncni.out". Only reads the outline.
std::optional<FileError> BuildSpans(const std::vector<ScanPoint>& outline);

// The table part of BuildSpans alone, for writers of the file other than
// its own: fills g_spans[1..g_spanCount] and writes nothing.
void FillSpans(const std::vector<ScanPoint>& outline);

// The lines of "koncni.out" for g_spans[1..g_spanCount], into `file`.
void AppendSpanLines(StageFile& file);
