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
#include <vector>

namespace cli {

// The readers of the options' values, in ProgramOptions' table: each
// returns why the value is refused.
std::optional<std::string> ReadCompareOption(std::string_view option, std::string_view value, ProgramOptions& options);
std::optional<std::string> ReadToleranceOption(std::string_view option, std::string_view value, ProgramOptions& options);
std::optional<std::string> ReadMaxOption(std::string_view option, std::string_view value, ProgramOptions& options);
std::optional<std::string> ReadIgnoreFormatOption(std::string_view option, std::string_view value, ProgramOptions& options);
std::optional<std::string> ReadPointsOption(std::string_view option, std::string_view value, ProgramOptions& options);
std::optional<std::string> ReadCsvBomOption(std::string_view option, std::string_view value, ProgramOptions& options);

// The first option given that the mode has no use for, as a sentence;
// nothing when every option given belongs to the mode.
std::optional<std::string> OptionOutOfPlace(const ProgramOptions& options, ProgramMode mode);

// The options that select the modes taking `option`, in the order of the
// modes ("--png": --render and --draw); every mode for a scene option, and
// none for an option no mode takes.
std::vector<std::string_view> ModesTaking(std::string_view option);

// With --scene: the scene file's values, except those that --vertices,
// --light and --colour give, which override their part of it wherever they
// stand. On a wrong file returns "FILE:LINE: what is wrong".
std::optional<std::string> ApplySceneFile(ProgramOptions& options);

// Before a mode without a window does its work: reads the arguments after
// the program's name, refuses the options of the other modes and reads the
// scene file; then warns when the triangle faces away from the light.
// Returns the options, or nothing with `status` set to the exit status
// when the program must end, having told why.
std::optional<ProgramOptions> PrepareModeOptions(std::span<const std::string_view> arguments, int& status);

}  // namespace cli
