// --output-dir: the folder the render mode writes into.
#pragma once

#include <optional>
#include <string>

// Makes `folder` with its parents when it is missing and makes it the
// current directory, where the stages write their files and relative
// picture names lead. Returns why it could not.
std::optional<std::string> EnterOutputFolder(const std::string& folder);
