// The reference's points, taken from the scene tables once the comparison
// has run the stages: what a right koncni.out and a right Tintrax.out list.
#pragma once

#include "pictures/StagePoints.h"

#include <vector>

namespace pictures {

// The span pixels g_spans[1..g_spanCount], each intensity as koncni.out
// prints it (six decimals), so that a right file paints every pixel in the
// reference's pen.
std::vector<PenPoint> ReferenceSpanPoints();

// The outline as Tintrax.out lists it, in tracing order. The comparison
// leaves the outline table in scanline order, so the outline is traced
// again for the vertices in g_vertex; the table is left as it was.
std::vector<PenPoint> ReferenceOutlinePoints();

}  // namespace pictures
