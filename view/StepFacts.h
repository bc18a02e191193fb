// What the panel beside the picture says while "Sencenje" is stepped
// through: the current scan row and its two ends as the span builder found
// them, the last pixel painted with its intensity worked out in numbers,
// and how far the stepping has come. Plain text, so that it reads the same
// on the screen and through the accessibility bus.
#pragma once

#include "core/stages/Scene.h"
#include "view/ShadingSteps.h"

#include <array>
#include <string>
#include <vector>

// The vertex rows and intensities the spans were built from, kept when the
// stepping starts: a confirmed dialog may change the scene tables before
// the stepping ends.
struct StepScene {
    std::array<Vec3, 4> vertex{};
    std::array<double, 4> intensity{};
};

// The panel's lines, always as many: the row, its first end, its second
// end, the pixel, its interpolation, the progress. `outline` is the
// ordered outline and `spans` the span table the steps were made from.
std::vector<std::string> StepFactLines(const ShadingSteps& steps, const StepScene& scene,
    const std::vector<ScanPoint>& outline, const std::vector<ScanPoint>& spans);

inline constexpr std::size_t kStepFactLineCount = 6;
