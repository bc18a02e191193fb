// The sizes of the four stage files a scene produces, found by running the
// shading core's stages on it once.
#pragma once

#include "bench/BenchScene.h"
#include "core/files/StageFileNames.h"

#include <array>
#include <cstdint>

// Loads the scene, runs the four stages in the current directory and
// returns the size of each file in kStageFileNames order. The outline is
// plotted through PlotPoint as the command would plot it.
std::array<std::uintmax_t, 4> StageFileSizes(const BenchScene& scene);
