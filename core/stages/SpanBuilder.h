// Smooth shading proper: interpolates the vertex intensities along the edges
// to both ends of every scanline pair, then across the row to every pixel in
// between.
#pragma once

#include "core/files/FileError.h"
#include "core/stages/StageDestination.h"

#include <optional>

namespace core {
class ReplacedFile;
}

// Fills g_spans[1..g_spanCount] from the ordered outline in g_outline and
// writes "koncni.out" with `writeFile`. Only reads the outline.
std::optional<core::FileError> BuildSpans(const StageFileWriter& writeFile = WriteStageFile);

// The table part of BuildSpans alone, for the plain writer of the file:
// fills g_spans[1..g_spanCount] and writes nothing.
void FillSpans();

// The lines of "koncni.out" for g_spans[1..g_spanCount], into `file`.
void AppendSpanLines(core::ReplacedFile& file);
