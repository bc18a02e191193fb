/*
 * Reads the values of single options and prepares a parsed command line for its mode. The readers
 * store into ProgramOptions and return a message when they refuse a value, nothing when they
 * accept it. PrepareModeOptions fixes the order: parse, check the options against the mode, merge
 * the scene file, and only then judge the light, which needs the final scene. The names in `given`
 * link these steps: they decide what is out of place and which scene fields the command line
 * overrides.
 */
#include "course/CourseOptions.h"

#include "core/text/MessageText.h"
#include "core/text/RealText.h"
#include "course/LightFacing.h"
#include "course/OutputFolder.h"
#include "course/ProgramMessages.h"
#include "course/SceneFields.h"
#include "course/SceneFile.h"

#include <algorithm>
#include <array>
#include <iostream>

namespace {

bool Given(const ProgramOptions& options, std::string_view name)
{
    return std::find(options.given.begin(), options.given.end(), name) != options.given.end();
}

// The options each mode takes besides the scene's own (--vertices,
// --light, --colour, --scene), which every mode takes.
struct ModeOptions {
    ProgramMode mode;
    std::string_view selector;  // the option that selects the mode
    // A row naming fewer than four options is padded with empty names, which match only an empty
    // name.
    std::array<std::string_view, 4> own;
};

// OptionOutOfPlace uses the row it finds without checking that there is one, so a new mode needs a
// row here.
constexpr std::array<ModeOptions, 3> kModeOptions{{
    {ProgramMode::Render, kRenderOption, {"--size", "--png", "--outline-png", "--output-dir"}},
    {ProgramMode::Compare, kCompareOption, {kCompareOption, "--tolerance"}},
    {ProgramMode::WriteScene, kWriteSceneOption, {kWriteSceneOption}},
}};

constexpr std::array<std::string_view, 4> kSceneOptions{"--vertices", "--light", "--colour", "--scene"};

template <std::size_t size>
bool Holds(const std::array<std::string_view, size>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<std::string> ReadSceneFileOption(std::string_view option, std::string_view value, ProgramOptions& options)
{
    return StoreOptionName(option, value, "a file name", options.sceneFile);
}

std::optional<std::string> ReadOutputDirOption(std::string_view option, std::string_view value, ProgramOptions& options)
{
    return StoreOptionName(option, value, "a folder name", options.outputDir);
}

std::optional<std::string> ReadCompareOption(std::string_view option, std::string_view value, ProgramOptions& options)
{
    return StoreOptionName(option, value, "a folder name", options.compareDir);
}

std::optional<std::string> ReadToleranceOption(std::string_view, std::string_view value, ProgramOptions& options)
{
    std::string why;
    const std::optional<double> tolerance = ReadReal(value, why);
    // A negative number was read without trouble, so the message ends after the quoted value; only
    // text that gave no number has the reason in `why` added.
    if (!tolerance.has_value() || *tolerance < 0.0)
        return "--tolerance needs a finite number of at least 0, not " + QuotedForMessage(value)
            + (tolerance.has_value() ? std::string() : ", which " + why) + ".";
    options.tolerance = *tolerance;
    return std::nullopt;
}

std::optional<std::string> ReadWriteSceneOption(std::string_view option, std::string_view value, ProgramOptions& options)
{
    return StoreOptionName(option, value, "a file name", options.writeScene);
}

// Reports the first misplaced option in the order of `given`, or nothing when all of them fit the
// mode.
std::optional<std::string> OptionOutOfPlace(const ProgramOptions& options, ProgramMode mode)
{
    const auto own = std::find_if(
        kModeOptions.begin(), kModeOptions.end(), [mode](const ModeOptions& each) { return each.mode == mode; });
    for (const std::string& name : options.given) {
        if (Holds(kSceneOptions, name) || Holds(own->own, name))
            continue;
        // Another mode's selector is a clash of modes and is told as such. In compare mode
        // kWriteSceneOption "cannot be used together" with the selector, while "--size" merely
        // "has no use" with it.
        for (const ModeOptions& other : kModeOptions)
            if (other.mode != mode && name == other.selector)
                return std::string(own->selector) + " and " + name + " cannot be used together.";
        return name + " has no use with " + std::string(own->selector) + ".";
    }
    return std::nullopt;
}

std::optional<std::string> ApplySceneFile(ProgramOptions& options)
{
    if (options.sceneFile.empty())
        return std::nullopt;
    std::string error;
    const std::optional<InputRecord> scene = ReadSceneFile(options.sceneFile, error);
    if (!scene.has_value())
        return error;
    // The file's record is the base, and only the fields of options in `given` are copied over it.
    // Without that test, values the user never typed would overwrite the file's.
    InputRecord merged = *scene;
    for (const SceneOptionFields& fields : kSceneOptionFields)
        if (Given(options, fields.option))
            CopySceneFields(options.input, merged, fields.first, fields.count);
    options.input = merged;
    return std::nullopt;
}

// When nothing is returned, `status` holds the exit status and the reason has been told. On
// success `status` is left alone, so the caller must give it a starting value.
std::optional<ProgramOptions> PrepareModeOptions(std::span<const std::string_view> arguments, int& status)
{
    std::string error;
    std::optional<ProgramOptions> options = ParseProgramOptions(arguments, error);
    if (!options.has_value()) {
        status = RefuseCommandLine(error);
        return std::nullopt;
    }
    // Checked before the scene file is opened, so a wrong mix of options is told first even if the
    // file is faulty too.
    if (const auto outOfPlace = OptionOutOfPlace(*options, options->mode)) {
        status = RefuseCommandLine(*outOfPlace);
        return std::nullopt;
    }
    // A wrong scene file is told as "FILE:LINE: what is wrong", the way
    // editors find the place.
    if (const auto sceneError = ApplySceneFile(*options)) {
        std::cerr << *sceneError << "\n";
        status = kExitBadCommandLine;
        return std::nullopt;
    }
    // Only a warning: the options are still returned and the run goes on.
    if (FacesAwayFromLight(options->input))
        Tell(kFacesAwayWarning);
    return options;
}

// Nothing returned means go on, whether no folder was named or it was entered; a number is the
// status to exit with. Entering changes the current directory, so files with relative names, such
// as the scene file, must be read before this call.
std::optional<int> EnterOutputFolderOption(const ProgramOptions& options)
{
    if (options.outputDir.empty())
        return std::nullopt;
    if (const auto reason = EnterOutputFolder(options.outputDir)) {
        Tell(*reason);
        return kExitWriteFailed;
    }
    return std::nullopt;
}
