// --output-dir: the folder the render mode writes into.
#pragma once

#include "cli/ProgramOptions.h"

#include <optional>
#include <string>

namespace modes {

// Makes `folder` with its parents when it is missing and makes it the
// current directory, where the stages write their files and relative
// picture names lead. Returns why it could not.
std::optional<std::string> EnterOutputFolder(const std::string& folder);

// For the render mode, after PrepareModeOptions: enters the output folder
// given with --output-dir, if any. Returns the exit status when it could
// not, having told why.
std::optional<int> EnterOutputFolderOption(const cli::ProgramOptions& options);

}  // namespace modes
