// The colours of the 256 pens for a scene's colour, as the view makes its
// pens, so that a picture painted here matches the window's pixel for pixel.
#pragma once

#include "core/stages/PenRamp.h"
#include "core/stages/Scene.h"

#include <array>
#include <cstdint>

namespace pictures {

using PenColours = std::array<std::uint32_t, kPenCount>;

PenColours MakePenColours(const InputRecord& scene);

// The pen that paints an intensity, clamped to the ramp.
inline std::size_t PenFor(double intensity)
{
    return PenIndex(PenNumber(intensity));
}

}  // namespace pictures
