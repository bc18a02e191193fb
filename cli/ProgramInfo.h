// What the program says about itself: `tintrax --help` and
// `tintrax --version`, answered before anything of Qt exists.
#pragma once

#include <optional>
#include <string>

// The program's name and version (from the version record), its
// copyright and its licence.
std::string VersionText();

// Everything the command line accepts, the render mode's options in short.
std::string HelpText();

// With "--help" or "--version" among the arguments: prints the text and
// returns the exit status. Otherwise returns nothing and prints nothing.
std::optional<int> RunInformationOption(int argc, char** argv);
