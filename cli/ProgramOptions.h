// The command line of the modes without a window (--render, --compare,
// --draw, --write-scene): the scene, the client size, the pictures and the course's
// files, read before anything of Qt exists, and the exit statuses every
// mode ends with.
#pragma once

#include "cli/ExitStatus.h"
#include "cli/ModeTable.h"
#include "core/Result.h"
#include "core/stages/BuiltInScene.h"
#include "core/stages/Scene.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The mode the arguments after the program's name select: --render
// wherever it stands before "--", else --compare, else --write-scene, else
// --draw, else the window.
ProgramMode ModeOfCommandLine(std::span<const std::string_view> arguments);

// The option that selects `mode`, one of the modes without a window.
std::string_view ModeOption(ProgramMode mode);

// The largest client width and height the render mode accepts.
inline constexpr int kMaxRenderSide = 8192;

struct ProgramOptions {
    ProgramMode mode = ProgramMode::Render;
    InputRecord input = kBuiltInInput;
    int width = 800;
    int height = 600;
    std::string outlinePng;  // empty: the outline is not saved
    std::string png = "tintrax.png";
    // The scene file, the output folder, the comparison and the scene file
    // to write (CourseOptions.h).
    std::string sceneFile;
    std::string outputDir;
    std::vector<std::string> compareDirs;  // --compare's folders, in the order given
    double tolerance = 0.0;
    std::string csv;   // --csv: the gradebook as CSV, "-" for standard output
    std::string json;  // --json: the gradebook as JSON, "-" for standard output
    int maxShown = 5;  // --max: the differing lines shown per file
    bool ignoreFormat = false;
    std::string roster;  // --roster: the class's list of students, a CSV file
    std::array<double, 4> points{1, 1, 1, 1};  // --points: each agreeing file's share of the score
    bool csvBom = false;  // --csv-bom: the CSV starts with a byte-order mark, for Excel
    std::string writeScene;
    // The course's pictures (pictures/): --draw DIR, and beside --compare
    // the difference pictures and the class report.
    std::string drawDir;
    std::string diffPng;
    std::string diffOutlinePng;
    std::string report;
    std::string feedbackDir;  // --feedback-dir: a page and a text file for each student
    std::vector<std::string> given;  // the options given, by name
};

// Reads the arguments after the program's name. A bad command line is
// refused with a sentence naming the option and the value.
core::Result<ProgramOptions> ParseProgramOptions(std::span<const std::string_view> arguments);

// Every long option of the program, the window's among them.
std::vector<std::string_view> ProgramOptionNames();

// Stores the file or folder name an option was given in `target`; an empty
// one is refused with "OPTION needs WHAT." (`what`: "a file name", ...).
core::Result<void> StoreOptionName(
    std::string_view option, std::string_view value, std::string_view what, std::string& target);

// For the window: why its command line is refused, when a "--name" before
// "--" is neither --scene, --help nor --version: an option of the other
// modes, or one the program does not know. The framework's switches ("-p",
// "/p", ...) are left to the framework.
std::optional<std::string> WindowOptionRefusal(std::span<const std::string_view> arguments);

// Whether --version stands before "--".
bool AsksForVersion(std::span<const std::string_view> arguments);

}  // namespace cli
