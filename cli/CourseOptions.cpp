/*
 * Stores the values of the course options, decides which options go together and merges a scene
 * file with values typed on the command line. IsCourseCommandLine looks at the raw arguments,
 * while the later checks work on the parsed RenderOptions. Its list of given names links them:
 * OptionOutOfPlace holds each name against the mode's row in kModeOptions, and ApplySceneFile uses
 * the list to see which typed values override the file. The render mode passes through the same
 * checks in PrepareRenderCourseOptions.
 */
#include "cli/CourseOptions.h"

#include "cli/OutputFolder.h"
#include "cli/SceneFile.h"
#include "core/text/MessageText.h"
#include "framework/RealText.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace {

// Tells a typed option from one left at its default, which the stored value alone cannot show.
// Names are compared with their leading dashes.
bool Given(const RenderOptions& options, std::string_view name)
{
    return std::find(options.given.begin(), options.given.end(), name) != options.given.end();
}

// The options each mode takes besides the scene's own (--vertices,
// --light, --colour, --scene), which every mode takes.
struct ModeOptions {
    ProgramMode mode;
    // Also quoted in the messages of OptionOutOfPlace.
    std::string_view selector;  // the option that selects the mode
    // Shorter lists leave the remaining places empty; a mode with more than six options needs a
    // larger array.
    std::array<std::string_view, 6> own;
};

// Each ProgramMode needs a row here, because OptionOutOfPlace uses the row it finds without
// checking that there is one.
constexpr std::array<ModeOptions, 4> kModeOptions{{
    {ProgramMode::Render, "--render", {"--size", "--png", "--outline-png", "--output-dir"}},
    {ProgramMode::Compare, "--compare", {"--compare", "--tolerance", "--size", "--diff-png", "--diff-outline-png", "--report"}},
    {ProgramMode::WriteScene, "--write-scene", {"--write-scene"}},
    {ProgramMode::Draw, "--draw", {"--draw", "--size", "--png", "--outline-png"}},
}};

constexpr std::array<std::string_view, 4> kSceneOptions{"--vertices", "--light", "--colour", "--scene"};

template <std::size_t size>
bool Holds(const std::array<std::string_view, size>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool ApplySceneFileOption(std::string_view value, RenderOptions& options, std::string& error)
{
    return StoreOptionName("--scene", value, "a file name", options.sceneFile, error);
}

bool ApplyOutputDirOption(std::string_view value, RenderOptions& options, std::string& error)
{
    return StoreOptionName("--output-dir", value, "a folder name", options.outputDir, error);
}

bool ApplyCompareOption(std::string_view value, RenderOptions& options, std::string& error)
{
    // The name goes through a local string so that only an accepted one joins the list. Repeating
    // --compare adds folders in the order given.
    std::string folder;
    if (!StoreOptionName("--compare", value, "a folder name", folder, error))
        return false;
    options.compareDirs.push_back(folder);
    return true;
}

bool ApplyToleranceOption(std::string_view value, RenderOptions& options, std::string& error)
{
    const std::optional<double> tolerance = ParseDialogReal(value);
    // Zero is accepted and -0.5 refused; after a refusal the former tolerance stands.
    if (!tolerance.has_value() || *tolerance < 0.0) {
        error = "--tolerance needs a finite number of at least 0, not " + QuotedForMessage(value) + ".";
        return false;
    }
    options.tolerance = *tolerance;
    return true;
}

bool ApplyWriteSceneOption(std::string_view value, RenderOptions& options, std::string& error)
{
    return StoreOptionName("--write-scene", value, "a file name", options.writeScene, error);
}

bool ApplyDrawOption(std::string_view value, RenderOptions& options, std::string& error)
{
    return StoreOptionName("--draw", value, "a folder name", options.drawDir, error);
}

bool ApplyDiffPngOption(std::string_view value, RenderOptions& options, std::string& error)
{
    return StoreOptionName("--diff-png", value, "a file name", options.diffPng, error);
}

bool ApplyDiffOutlinePngOption(std::string_view value, RenderOptions& options, std::string& error)
{
    return StoreOptionName("--diff-outline-png", value, "a file name", options.diffOutlinePng, error);
}

bool ApplyReportOption(std::string_view value, RenderOptions& options, std::string& error)
{
    return StoreOptionName("--report", value, "a file name", options.report, error);
}

bool IsCourseCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Both "--compare DIR" and "--compare=DIR" match, but "--compared" does not, as a "d"
        // follows the selector. Reading that character is within bounds: an argument that starts
        // with the selector without being equal to it is longer.
        for (const std::string_view selector :
            {std::string_view("--compare"), std::string_view("--write-scene"), std::string_view("--draw")})
            if (argument == selector || (argument.starts_with(selector) && argument[selector.size()] == '='))
                return true;
    }
    return false;
}

std::optional<std::string> OptionOutOfPlace(const RenderOptions& options, ProgramMode mode)
{
    const auto own = std::find_if(
        kModeOptions.begin(), kModeOptions.end(), [mode](const ModeOptions& each) { return each.mode == mode; });
    for (const std::string& name : options.given) {
        if (Holds(kSceneOptions, name) || Holds(own->own, name))
            continue;
        // Another mode's selector gets its own wording. In the compare mode, --draw gives
        // "--compare and --draw cannot be used together.", while --output-dir gives "--output-dir
        // has no use with --compare."
        for (const ModeOptions& other : kModeOptions)
            if (other.mode != mode && name == other.selector)
                return std::string(own->selector) + " and " + name + " cannot be used together.";
        return name + " has no use with " + std::string(own->selector) + ".";
    }
    return std::nullopt;
}

bool ApplySceneFile(RenderOptions& options, std::string& error)
{
    if (options.sceneFile.empty())
        return true;
    const std::optional<InputRecord> scene = ReadSceneFile(options.sceneFile, error);
    if (!scene.has_value())
        return false;
    // The file's values are the base and typed groups are laid over them. With only --light given,
    // the vertices and the colour stay the file's.
    InputRecord merged = *scene;
    const InputRecord& given = options.input;
    if (Given(options, "--vertices")) {
        // One option gives all nine coordinates, so they are replaced together.
        merged.x1 = given.x1, merged.y1 = given.y1, merged.z1 = given.z1;
        merged.x2 = given.x2, merged.y2 = given.y2, merged.z2 = given.z2;
        merged.x3 = given.x3, merged.y3 = given.y3, merged.z3 = given.z3;
    }
    if (Given(options, "--light"))
        merged.lx = given.lx, merged.ly = given.ly, merged.lz = given.lz;
    if (Given(options, "--colour"))
        merged.red = given.red, merged.green = given.green, merged.blue = given.blue;
    // Assigned only after the file was read successfully, so a wrong file leaves the input
    // untouched.
    options.input = merged;
    return true;
}

std::optional<int> PrepareRenderCourseOptions(RenderOptions& options)
{
    // The order matters: a wrong combination is refused before any file is read, and the scene
    // file is read before the current directory changes, so a relative --scene name still counts
    // from the starting directory.
    if (const auto outOfPlace = OptionOutOfPlace(options, ProgramMode::Render)) {
        std::cerr << "tintrax: " << *outOfPlace << "\n"
                  << "Run \"tintrax --render --help\" to see what the render mode accepts.\n";
        return kRenderBadCommandLine;
    }
    std::string error;
    if (!ApplySceneFile(options, error)) {
        std::cerr << error << "\n";
        return kRenderBadCommandLine;
    }
    if (options.outputDir.empty())
        return std::nullopt;
    // From here on, relative file names lead into the output folder.
    if (const auto reason = EnterOutputFolder(options.outputDir)) {
        std::cerr << "tintrax: " << *reason << "\n";
        return kRenderWriteFailed;
    }
    return std::nullopt;
}
