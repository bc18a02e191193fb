// The four stage files as the fuzzer looks at them from outside: whether
// they are there, what they hold, and whether a temporary was left behind.
#pragma once

#include "core/files/StageFileNames.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

inline constexpr const char* kOutlineFile = core::kOutlineFileName;
inline constexpr const char* kIntensityFile = core::kIntensityFileName;
inline constexpr const char* kOrderFile = core::kOrderFileName;
inline constexpr const char* kSpanFile = core::kSpanFileName;
inline constexpr std::array<const char*, 4> kStageFiles = core::kStageFileNames;

// Removes every stage file from the current directory, so that each input
// starts as a fresh run would and a file found later was written by it.
void RemoveStageFiles();

bool IsPlainFile(const char* name);

// The whole content, or nothing when the file cannot be read.
std::optional<std::string> ReadWholeFile(const char* name);

// The number of line ends in the file, or -1 when it cannot be read.
std::int64_t CountLines(const char* name);

// Whether a stage file's temporary (".<name>.<pid>.<n>") is still lying in
// the current directory.
bool AnyTemporaryLeft();
