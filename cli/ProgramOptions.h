// The command line of the modes without a window (--render, --compare,
// --draw, --write-scene): the scene, the client size, the pictures and the course's
// files, read before anything of Qt exists, and the exit statuses every
// mode ends with.
#pragma once

#include "core/stages/BuiltInScene.h"
#include "core/stages/Scene.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Exit statuses of the program's modes.
enum ExitStatus : int {
    kExitDone = 0,
    kExitWriteFailed = 1,      // a stage file, a picture or standard output was not written; the rest was done
    kExitBadCommandLine = 2,   // nothing was done
    kExitRefused = 3,          // the scene needs more work or memory than the program allows or has
    kExitCompareDiffers = 4,   // --compare: a stage file differs from the reference or is missing
    kExitNoDisplay = 1,        // the window: there is no display to open it on
};

// What the command line asks for, by the option that selects it.
enum class ProgramMode { Window, Render, Compare, WriteScene, Draw };

// The option that selects each mode without a window.
inline constexpr std::string_view kRenderOption = "--render";
inline constexpr std::string_view kCompareOption = "--compare";
inline constexpr std::string_view kWriteSceneOption = "--write-scene";
inline constexpr std::string_view kDrawOption = "--draw";

// The scene file, which the window and every mode take, the window's
// start from the desktop (launch/DesktopStart.h) and its study tools, with
// a student's folder or without (launch/StudyStart.h).
inline constexpr std::string_view kSceneOption = "--scene";
inline constexpr std::string_view kDesktopOption = "--desktop";
inline constexpr std::string_view kStudyOption = "--study";
inline constexpr std::string_view kStudentOption = "--student";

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

// Reads the arguments after the program's name. On a bad command line
// returns nothing and sets `error` to a sentence naming the option and the
// value.
std::optional<ProgramOptions> ParseProgramOptions(std::span<const std::string_view> arguments, std::string& error);

// Every long option of the program, the window's among them.
std::vector<std::string_view> ProgramOptionNames();

// Stores the file or folder name an option was given in `target`; an empty
// one is refused with "OPTION needs WHAT." (`what`: "a file name", ...).
std::optional<std::string> StoreOptionName(
    std::string_view option, std::string_view value, std::string_view what, std::string& target);

// For the window: why its command line is refused, when a "--name" before
// "--" is neither --scene, --help nor --version: an option of the other
// modes, or one the program does not know. The framework's switches ("-p",
// "/p", ...) are left to the framework.
std::optional<std::string> WindowOptionRefusal(std::span<const std::string_view> arguments);

// Whether --version stands before "--".
bool AsksForVersion(std::span<const std::string_view> arguments);

}  // namespace cli
