// A folder made with its parents when it is missing and made the current
// directory, where the stages write their files: the render mode's
// --output-dir and the desktop start's stage folder both enter theirs so.
#pragma once

#include "core/Result.h"

#include <filesystem>
#include <string_view>

namespace core {

// Fails with "could not make "FOLDER" the ROLE: why." (`role`: "output
// folder", ...).
Result<void> MakeAndEnterFolder(const std::filesystem::path& folder, std::string_view role);

}  // namespace core
