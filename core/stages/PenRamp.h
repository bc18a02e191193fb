// The pen ramp: 256 pens from black (pen 0) to the user's colour
// (pen 255), and the pen that paints a pen number.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

inline constexpr int kPenCount = 256;

// Pen numbers come from intensities, which leave 0..1 for a triangle turned
// away from the light or a light inside the triangle; such a number paints
// with the nearer end of the ramp.
constexpr std::size_t PenIndex(std::int32_t penNumber)
{
    return static_cast<std::size_t>(std::clamp(penNumber, 0, kPenCount - 1));
}
