// Whether the window has a display to open on. Without one Qt ends the
// program with an abort (and a core dump); the program says so plainly
// instead, before anything of Qt exists.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace launch {

// Why the window cannot open, when Qt would look for an X display (its
// platform is unset or "xcb") and neither DISPLAY nor WAYLAND_DISPLAY names
// one. Nothing when there is a display, or when Qt is told to use another
// platform (QT_QPA_PLATFORM, or "-platform" among the arguments), which is
// then left to find its own way.
std::optional<std::string> MissingDisplay(std::span<const std::string_view> arguments);

}  // namespace launch
