// What the program says about itself: `tintrax --help` and
// `tintrax --version`, answered before anything of Qt exists.
#pragma once

#include "cli/ProgramOptions.h"

#include <string>

namespace cli {

// The program's name and version (from the version record), its
// copyright and its licence.
std::string VersionText();

// Everything the command line accepts, the other modes' options in short.
std::string HelpText();

// The options of the modes without a window, as the mode table lists them.
std::string ModesHelpText();

// "Exit status:" and a line or more for each row of the exit-status table,
// as both help texts end.
std::string ExitStatusText();

// Prints the help of `mode` (the window's, or that of the other modes) or
// the version, and returns the exit status.
int ShowHelp(ProgramMode mode);
int ShowVersion();

}  // namespace cli
