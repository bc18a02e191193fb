// The built-in triangle: the fifteen values the input dialog starts with,
// which the command line, its help text and the tests start from as well.
#pragma once

#include "core/stages/Scene.h"

// Vertex 1 at the top, vertices 2 and 3 on one row below it, listed so that
// the triangle faces the light at its lower left; white.
inline constexpr InputRecord kBuiltInInput{
    300.0, 150.0, 450.0,  // x1, x2, x3
    100.0, 250.0, 250.0,  // y1, y2, y3
    0.0, 0.0, 0.0,        // z1, z2, z3
    130.0, 270.0, 75.0,   // the light's x, y, z
    100.0, 100.0, 100.0,  // red, green, blue in percent
};

// The colour is a percentage of full intensity: each of red, green and blue
// lies in this range, wherever it is given.
inline constexpr double kMinColourPercent = 0.0;
inline constexpr double kMaxColourPercent = 100.0;

constexpr bool IsColourPercent(double value)
{
    return value >= kMinColourPercent && value <= kMaxColourPercent;
}
