// The names of the four stage files, written into the current directory.
#pragma once

#include <array>
#include <cstddef>

namespace core {

inline constexpr const char* kOutlineFileName = "Tintrax.out";    // the traced outline
inline constexpr const char* kIntensityFileName = "int1.out";     // the vertex intensities
inline constexpr const char* kOrderFileName = "test.out";         // the outline in scanline order
inline constexpr const char* kSpanFileName = "koncni.out";        // the span pixels

// In the order the stages write them.
inline constexpr std::array<const char*, 4> kStageFileNames = {
    kOutlineFileName, kIntensityFileName, kOrderFileName, kSpanFileName};

// Where two of them stand in that order.
inline constexpr std::size_t kOutlineFileIndex = 0;
inline constexpr std::size_t kIntensityFileIndex = 1;
inline constexpr std::size_t kSpanFileIndex = 3;

}  // namespace core
