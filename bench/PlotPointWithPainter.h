// PlotPoint the plain way: a painter acquired on the view's client area for
// every point. It paints what CTintraxView::PlotPoint paints, pixel for
// pixel, and stays as the yardstick that the fast form is measured and
// tested against.
#pragma once

#include <cstdint>

class CTintraxView;

// Paints pixel (x + 1, y + 1) of the view's client area with the pen for
// the intensity (clamped to the ramp; the default black pen when that pen is
// empty) and writes "Pen = N" to the dump context, with a QPainter that
// lives for this one point.
void PlotPointWithPainter(CTintraxView& view, std::int32_t x, std::int32_t y, double intensity);
