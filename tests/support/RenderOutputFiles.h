// The files one "tintrax --render" writes into its folder.
#pragma once

#include "core/files/StageFileNames.h"

#include <array>

// The four stage files in the order the stages write them, then the picture.
inline constexpr std::array<const char*, 5> kRenderOutputFiles = {
    core::kOutlineFileName, core::kIntensityFileName, core::kOrderFileName, core::kSpanFileName, "tintrax.png"};
