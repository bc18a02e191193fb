// The command line of the render mode: the scene, the client size and the
// pictures to write, read before anything of Qt exists.
#pragma once

#include "core/stages/Scene.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The option that selects the render mode, wherever it stands.
inline constexpr std::string_view kRenderOption = "--render";

// Exit statuses of the render mode.
enum RenderExit : int {
    kRenderDone = 0,
    kRenderWriteFailed = 1,    // a stage file, a picture or standard output was not written; the rest was done
    kRenderBadCommandLine = 2,  // nothing was done
    kRenderRefused = 3,         // the scene needs more work or memory than the program allows or has
    kCompareDiffers = 4,        // --compare: a stage file differs from the reference or is missing
};

// The largest client width and height the render mode accepts.
inline constexpr int kMaxRenderSide = 8192;

struct RenderOptions {
    InputRecord input;  // the input dialog's built-in values unless given
    int width = 800;
    int height = 600;
    std::string outlinePng;  // empty: the outline is not saved
    std::string png = "tintrax.png";
    bool help = false;
    // The scene file, the output folder, the comparison and the scene file
    // to write (CourseOptions.h).
    std::string sceneFile;
    std::string outputDir;
    std::vector<std::string> compareDirs;  // --compare DIR..., in the order given
    double tolerance = 0.0;
    std::string writeScene;
    // The course's pictures (pictures/): --draw DIR, and beside --compare
    // the difference pictures and the class report.
    std::string drawDir;
    std::string diffPng;
    std::string diffOutlinePng;
    std::string report;
    std::vector<std::string> given;  // the value options given, by name
};

bool IsRenderCommandLine(int argc, char** argv);

// Reads the arguments after the program's name (kRenderOption among them).
// On a bad command line returns nothing and sets `error` to a sentence
// naming the option and the value.
std::optional<RenderOptions> ParseRenderOptions(const std::vector<std::string_view>& arguments, std::string& error);

// Stores the file or folder name an option was given in `target`; an empty
// one is refused with "OPTION needs WHAT." (`what`: "a file name", ...).
bool StoreOptionName(std::string_view option, std::string_view value, std::string_view what, std::string& target,
    std::string& error);

// What --help prints.
std::string RenderHelpText();
