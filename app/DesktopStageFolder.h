// Where the stage files go when the desktop started the program. Its menu
// starts a program in the home folder, where 39 MB of stage files would lie
// loose, or in a folder that cannot be written; so they get a folder of
// their own that the user finds among their documents.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

// "Tintrax" in the user's documents folder: XDG_DOCUMENTS_DIR from the
// environment when it names a folder by its full path, else as
// ~/.config/user-dirs.dirs (under XDG_CONFIG_HOME) sets it, else
// ~/Documents.
std::filesystem::path DesktopStageFolder();

// Why there is no documents folder to put the stage files in: HOME is not
// set, is empty or is no whole path (a start from a service or with
// "env -i" has none, and the documents folder would then be made in "/").
// Nothing when HOME can be used.
std::optional<std::string> UnusableHome();

// Makes `folder` with its parents when it is missing and makes it the
// current directory, where the stages write their files. Returns why it
// could not.
std::optional<std::string> EnterStageFolder(const std::filesystem::path& folder);
