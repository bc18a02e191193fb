// The names of the four stage files, written into the current directory,
// as the stage-file table lists them.
#pragma once

#include "core/files/StageFileTable.h"

#include <array>
#include <cstddef>

namespace core {

inline constexpr const char* kOutlineFileName = kStageFileTable[0].name;    // the traced outline
inline constexpr const char* kIntensityFileName = kStageFileTable[1].name;  // the vertex intensities
inline constexpr const char* kOrderFileName = kStageFileTable[2].name;      // the outline in scanline order
inline constexpr const char* kSpanFileName = kStageFileTable[3].name;       // the span pixels

// In the order the stages write them.
inline constexpr std::array<const char*, kStageFileCount> kStageFileNames = {
    kOutlineFileName, kIntensityFileName, kOrderFileName, kSpanFileName};

// Where three of them stand in that order.
inline constexpr std::size_t kOutlineFileIndex = StageFileIndex("Tintrax.out");
inline constexpr std::size_t kIntensityFileIndex = StageFileIndex("int1.out");
inline constexpr std::size_t kSpanFileIndex = StageFileIndex("koncni.out");

}  // namespace core
