// The command-line options for a course: the check of students' stage
// files (--compare and how it grades), a scene file (--scene), and the
// rules of which options go with which mode. They are read with the other
// options of ProgramOptions; this file holds the readers of their values
// that are more than a file or folder name.
#pragma once

#include "cli/ProgramOptions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cli {

// The readers of the options' values, in ProgramOptions' table: each
// fails with why the value is refused.
core::Result<void> ReadCompareOption(std::string_view option, std::string_view value, ProgramOptions& options);
core::Result<void> ReadToleranceOption(std::string_view option, std::string_view value, ProgramOptions& options);
core::Result<void> ReadMaxOption(std::string_view option, std::string_view value, ProgramOptions& options);
core::Result<void> ReadIgnoreFormatOption(std::string_view option, std::string_view value, ProgramOptions& options);
core::Result<void> ReadPointsOption(std::string_view option, std::string_view value, ProgramOptions& options);
core::Result<void> ReadCsvBomOption(std::string_view option, std::string_view value, ProgramOptions& options);

// The first option given that the mode has no use for, as a sentence;
// nothing when every option given belongs to the mode.
std::optional<std::string> OptionOutOfPlace(const ProgramOptions& options, ProgramMode mode);

// With --scene: the scene file's values, except those that --vertices,
// --light and --colour give, which override their part of it wherever they
// stand. A wrong file fails with "FILE:LINE: what is wrong".
core::Result<void> ApplySceneFile(ProgramOptions& options);

// Before a mode without a window does its work: reads the arguments after
// the program's name, refuses the options of the other modes and reads the
// scene file; then warns when the triangle faces away from the light.
// Returns the options, or fails with the exit status when the program must
// end, having told why.
core::Result<ProgramOptions, int> PrepareModeOptions(std::span<const std::string_view> arguments);

}  // namespace cli
