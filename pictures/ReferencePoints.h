// The reference's points, taken from the scene tables once the comparison
// has run the stages: what a right koncni.out and a right Tintrax.out list.
#pragma once

#include "core/stages/Scene.h"
#include "pictures/StagePoints.h"

#include <vector>

namespace pictures {

// The span pixels g_spans[1..g_spanCount], each intensity as koncni.out
// prints it (six decimals), so that a right file paints every pixel in the
// reference's pen.
std::vector<PenPoint> ReferenceSpanPoints();

// The outline as Tintrax.out lists it, from the copy the comparison kept
// in tracing order (the outline table is in scanline order by then).
std::vector<PenPoint> ReferenceOutlinePoints(const std::vector<ScanPoint>& traced);

}  // namespace pictures
