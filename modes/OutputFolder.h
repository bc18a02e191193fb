// --output-dir: the folder the render mode writes into.
#pragma once

#include "cli/ProgramOptions.h"

#include "core/Result.h"

#include <string>

namespace modes {

// Makes `folder` with its parents when it is missing and makes it the
// current directory, where the stages write their files and relative
// picture names lead. Fails with why it could not.
core::Result<void> EnterOutputFolder(const std::string& folder);

// For the render mode, after PrepareModeOptions: enters the output folder
// given with --output-dir, if any. Fails with the exit status when it
// could not, having told why.
core::Result<void, int> EnterOutputFolderOption(const cli::ProgramOptions& options);

}  // namespace modes
