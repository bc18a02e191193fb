// The 256 pens the shading paints with: pen i is i/255 of the user's
// colour, and an intensity is painted with pen 255 x intensity, clamped.
// The view makes its pens from these numbers, and every other picture of
// the stage files (the course's pictures) takes the same, so that both
// paint a pixel alike.
#pragma once

#include "core/stages/Scene.h"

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

// One colour byte of pen i: the product is formed before the division, and
// a percentage above 100 wraps past 255.
constexpr std::uint8_t RampByte(int i, double percentage)
{
    return static_cast<std::uint8_t>(RealToInt(i * percentage / 100) & 0xFF);
}
