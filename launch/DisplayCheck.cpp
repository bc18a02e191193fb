/*
 * Settles whether a window can open by asking the strongest choice first: a platform argument,
 * then QT_QPA_PLATFORM, then the display variables. The first that answers ends the check, and a
 * message comes back only when none does.
 */
#include "launch/DisplayCheck.h"

#include <cstdlib>

namespace launch {

namespace {

bool IsSet(const char* variable)
{
    // A variable set to an empty string counts as not set.
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool NamesPlatform(std::span<const std::string_view> arguments)
{
    for (const std::string_view argument : arguments)
        if (argument == "-platform" || argument == "--platform" || argument.starts_with("-platform=")
            || argument.starts_with("--platform="))
            return true;
    return false;
}

}  // namespace

std::optional<std::string> MissingDisplay(std::span<const std::string_view> arguments)
{
    if (NamesPlatform(arguments))
        return std::nullopt;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const bool unset = platform == nullptr || *platform == '\0';
    if (!unset && std::string_view(platform) != "xcb")
        return std::nullopt;
    // WAYLAND_DISPLAY counts only while the platform is unset: with QT_QPA_PLATFORM=xcb and no
    // DISPLAY, a Wayland session still gets the message.
    if (IsSet("DISPLAY") || (unset && IsSet("WAYLAND_DISPLAY")))
        return std::nullopt;
    return "there is no display to open the window on (DISPLAY is not set). \"tintrax --render\" shades the "
           "triangle and writes the stage files and a picture without one.";
}

}  // namespace launch
