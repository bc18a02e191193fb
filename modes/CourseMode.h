// The three course modes, all without a window and without Qt:
// `tintrax --compare DIR` checks a student's four stage files against the
// reference for the scene, `tintrax --draw DIR` paints what a student's
// files draw, and `tintrax --write-scene FILE` writes a scene file.
#pragma once

#include <span>
#include <string_view>

namespace modes {

// Each runs its mode on the arguments after the program's name, which
// select it, and returns its exit status (ExitStatus).
int RunCompareMode(std::span<const std::string_view> arguments);
int RunDrawMode(std::span<const std::string_view> arguments);
int RunWriteSceneMode(std::span<const std::string_view> arguments);

}  // namespace modes
