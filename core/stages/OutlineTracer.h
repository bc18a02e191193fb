// Turns the triangle's three edges into outline points, one per scanline
// crossed by each edge, tagged with the edge's number.
#pragma once

#include "core/files/FileError.h"
#include "core/stages/PlotPoint.h"
#include "core/stages/StageDestination.h"

#include <cstdint>
#include <optional>

namespace core {
class ReplacedFile;
}

// Traces edge 1 (vertex 1 to 2), edge 2 (2 to 3) and edge 3 (3 to 1) of the
// triangle in g_vertex into g_outline. The caller resets g_outlineCount
// first; the tracer only appends.
void TraceOutline();

void TraceEdge(double xa, double ya, double xb, double yb, std::int16_t edge);

// Writes x, y and edge into g_outline[index], growing the table when needed;
// the entry's intensity and z are left as they are.
void StoreOutlinePoint(std::int32_t x, std::int32_t y, std::int32_t index, std::int16_t edge);

// Plots every outline point with intensity 0 through `plot` (null: nowhere)
// and writes "Tintrax.out" with `writeFile`.
std::optional<core::FileError> WriteOutlineFile(
    PlotTarget plot = &PlotPoint, const StageFileWriter& writeFile = WriteStageFile);

// The lines of "Tintrax.out" for the outline as it stands, into `file`.
void AppendOutlineLines(core::ReplacedFile& file);
