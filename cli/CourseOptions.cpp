#include "cli/CourseOptions.h"

#include "cli/LightFacing.h"
#include "cli/OptionReader.h"
#include "cli/ProgramMessages.h"
#include "cli/SceneFields.h"
#include "cli/SceneFile.h"
#include "core/text/MessageText.h"
#include "core/text/RealText.h"
#include "core/text/Tell.h"

#include <algorithm>
#include <array>
#include <charconv>

using namespace core;

namespace cli {

namespace {

// The most differing lines --max shows per file: enough for any file a
// student hands in, few enough that the kept lines stay small.
constexpr int kMostShownDifferences = 100000;

bool Given(const ProgramOptions& options, std::string_view name)
{
    return std::find(options.given.begin(), options.given.end(), name) != options.given.end();
}

// The options each mode takes besides the one that selects it and the
// scene's own (--vertices, --light, --colour, --scene), which every mode
// takes.
struct ModeOptions {
    ProgramMode mode;
    std::span<const std::string_view> own;
};

constexpr std::array<std::string_view, 4> kRenderOwn{"--size", "--png", "--outline-png", "--output-dir"};
constexpr std::array<std::string_view, 13> kCompareOwn{"--tolerance", "--csv", "--json", "--max", "--ignore-format",
    "--size", "--diff-png", "--diff-outline-png", "--report", "--roster", "--points", "--csv-bom", "--feedback-dir"};
constexpr std::array<std::string_view, 0> kWriteSceneOwn{};
constexpr std::array<std::string_view, 3> kDrawOwn{"--size", "--png", "--outline-png"};

constexpr std::array<ModeOptions, 4> kModeOptions{{
    {ProgramMode::Render, kRenderOwn},
    {ProgramMode::Compare, kCompareOwn},
    {ProgramMode::WriteScene, kWriteSceneOwn},
    {ProgramMode::Draw, kDrawOwn},
}};

constexpr std::array<std::string_view, 4> kSceneOptions{"--vertices", "--light", "--colour", kSceneOption};

bool Holds(std::span<const std::string_view> names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<std::string> ReadCompareOption(std::string_view option, std::string_view value, ProgramOptions& options)
{
    std::string folder;
    if (auto refusal = StoreOptionName(option, value, "a folder name", folder))
        return refusal;
    options.compareDirs.push_back(folder);
    return std::nullopt;
}

std::optional<std::string> ReadMaxOption(std::string_view, std::string_view value, ProgramOptions& options)
{
    int count = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (failure != std::errc() || end != value.data() + value.size() || count < 0 || count > kMostShownDifferences)
        return "--max needs a whole number from 0 to " + std::to_string(kMostShownDifferences) + ", not "
            + QuotedForMessage(value) + ".";
    options.maxShown = count;
    return std::nullopt;
}

std::optional<std::string> ReadIgnoreFormatOption(std::string_view, std::string_view, ProgramOptions& options)
{
    options.ignoreFormat = true;
    return std::nullopt;
}

std::optional<std::string> ReadCsvBomOption(std::string_view, std::string_view, ProgramOptions& options)
{
    options.csvBom = true;
    return std::nullopt;
}

// Four numbers of at least 0, one for each stage file in the stages' order:
// "1,1,1,2" gives koncni.out twice the weight of each of the others.
std::optional<std::string> ReadPointsOption(std::string_view, std::string_view value, ProgramOptions& options)
{
    const std::string refusal = "--points needs four numbers of at least 0 separated by commas, one for each of "
                                "Tintrax.out, int1.out, test.out and koncni.out, not "
        + QuotedForMessage(value) + ".";
    std::array<double, 4> points{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t comma = value.find(',', start);
        const bool last = i + 1 == points.size();
        if (last != (comma == std::string_view::npos))
            return refusal;
        std::string why;
        const std::optional<double> point = ReadReal(value.substr(start, last ? std::string_view::npos : comma - start), why);
        if (!point.has_value() || *point < 0.0)
            return refusal;
        points[i] = *point;
        start = comma + 1;
    }
    options.points = points;
    return std::nullopt;
}

std::optional<std::string> ReadToleranceOption(std::string_view, std::string_view value, ProgramOptions& options)
{
    std::string why;
    const std::optional<double> tolerance = ReadReal(value, why);
    if (!tolerance.has_value() || *tolerance < 0.0)
        return "--tolerance needs a finite number of at least 0, not " + QuotedForMessage(value)
            + (tolerance.has_value() ? std::string() : ", which " + why) + ".";
    options.tolerance = *tolerance;
    return std::nullopt;
}

std::vector<std::string_view> ModesTaking(std::string_view option)
{
    std::vector<std::string_view> selectors;
    for (const ModeOptions& mode : kModeOptions)
        if (option == ModeOption(mode.mode) || Holds(kSceneOptions, option) || Holds(mode.own, option))
            selectors.push_back(ModeOption(mode.mode));
    return selectors;
}

std::optional<std::string> OptionOutOfPlace(const ProgramOptions& options, ProgramMode mode)
{
    const auto own = std::find_if(
        kModeOptions.begin(), kModeOptions.end(), [mode](const ModeOptions& each) { return each.mode == mode; });
    const std::string_view selector = ModeOption(mode);
    for (const std::string& name : options.given) {
        if (name == selector || Holds(kSceneOptions, name) || Holds(own->own, name))
            continue;
        for (const ModeOptions& other : kModeOptions)
            if (other.mode != mode && name == ModeOption(other.mode))
                return std::string(selector) + " and " + name + " cannot be used together.";
        return name + " has no use with " + std::string(selector) + ".";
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
    InputRecord merged = *scene;
    for (const SceneOptionFields& fields : kSceneOptionFields)
        if (Given(options, fields.option))
            CopySceneFields(options.input, merged, fields.first, fields.count);
    options.input = merged;
    return std::nullopt;
}

std::optional<ProgramOptions> PrepareModeOptions(std::span<const std::string_view> arguments, int& status)
{
    std::string error;
    std::optional<ProgramOptions> options = ParseProgramOptions(arguments, error);
    if (!options.has_value()) {
        status = RefuseCommandLine(error);
        return std::nullopt;
    }
    if (const auto outOfPlace = OptionOutOfPlace(*options, options->mode)) {
        status = RefuseCommandLine(*outOfPlace);
        return std::nullopt;
    }
    if (const auto sceneError = ApplySceneFile(*options)) {
        TellSceneFileError(options->sceneFile, *sceneError);
        status = kExitBadCommandLine;
        return std::nullopt;
    }
    if (const auto option = OptionAfterTheEnd(arguments, ProgramOptionNames()))
        Tell("warning: " + QuotedForMessage(*option)
            + " after \"--\" is taken as a name, not as the option; the options go before \"--\".");
    if (FacesAwayFromLight(options->input))
        Tell(kFacesAwayWarning);
    return options;
}

}  // namespace cli
