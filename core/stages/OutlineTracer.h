// Turns the triangle's three edges into outline points, one per scanline
// crossed by each edge, tagged with the edge's number.
#pragma once

#include "core/files/StageFault.h"

class StageFile;

#include <cstdint>
#include <optional>

// Traces edge 1 (vertex 1 to 2), edge 2 (2 to 3) and edge 3 (3 to 1). The
// caller resets g_outlineCount first; the tracer only appends.
void TraceOutline(double x1, double y1, double x2, double y2, double x3, double y3);

void TraceEdge(double xa, double ya, double xb, double yb, std::int16_t edge);

// Writes x, y and edge into g_outline[index], growing the table when needed;
// the entry's intensity and z are left as they are.
void StoreOutlinePoint(std::int32_t x, std::int32_t y, std::int32_t index, std::int16_t edge);

// Plots every outline point with intensity 0 and writes "Tintrax.out".
std::optional<FileError> WriteOutlineFile();

// The lines of "Tintrax.out" for the outline as it stands, into `file`.
void AppendOutlineLines(StageFile& file);
