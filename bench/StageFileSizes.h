// The sizes of the four stage files a scene produces, found by running the
// shading core's stages on it once.
#pragma once

#include "BenchScene.h"

#include <array>
#include <cstdint>
#include <string_view>

// The four stage files, in the order the commands write them.
inline constexpr std::array<std::string_view, 4> kStageFileNames = {"Tintrax.out", "int1.out", "test.out", "koncni.out"};

// Loads the scene, runs the four stages in the current directory and
// returns the size of each file in kStageFileNames order. The outline is
// plotted through PlotPoint as the command would plot it.
std::array<std::uintmax_t, 4> StageFileSizes(const BenchScene& scene);
