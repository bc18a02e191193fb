// Whether a triangle turns its front to the light. The shading takes the
// front to be the side from which the vertices run counter-clockwise on
// the screen (x to the right, y downwards); a triangle listed the other way
// round faces away, every intensity is negative and the picture is black.
#pragma once

#include "core/stages/Scene.h"

#include <string_view>

namespace cli {

// What the modes without a window say on standard error about such a
// scene; they do the work all the same.
inline constexpr std::string_view kFacesAwayWarning =
    "warning: the triangle faces away from the light, so every intensity is negative and the picture is black; "
    "list the vertices the other way round (counter-clockwise on the screen).";

// True when the light lies behind the triangle's plane as seen from each of
// its three vertices, as the vertex intensities reckon it.
bool FacesAwayFromLight(const InputRecord& input);

}  // namespace cli
