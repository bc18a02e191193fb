/*
 * Turns the text of the course options into fields of ProgramOptions and settles the options
 * before a mode without a window starts. Each reader checks its whole value before storing it, so
 * a refused value leaves the options as they were. PrepareModeOptions ties the steps together:
 * parse, refuse options of other modes, merge the scene file, then warn. The order matters, since
 * the later steps work on what the earlier ones stored.
 */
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
#include <utility>

using namespace core;

namespace cli {

namespace {

// The most differing lines --max shows per file: enough for any file a
// student hands in, few enough that the kept lines stay small.
constexpr int kMostShownDifferences = 100000;

// Tells an option the user typed from a field that merely holds its default, which the field's
// value alone cannot show.
bool Given(const ProgramOptions& options, std::string_view name)
{
    return std::find(options.given.begin(), options.given.end(), name) != options.given.end();
}

}  // namespace

Result<void> ReadCompareOption(std::string_view option, std::string_view value, ProgramOptions& options)
{
    std::string folder;
    if (const Result<void> stored = StoreOptionName(option, value, "a folder name", folder); stored.Failed())
        return stored;
    // Appended, not replaced: each further call adds one more folder, in the order of the calls.
    options.compareDirs.push_back(folder);
    return Done();
}

Result<void> ReadMaxOption(std::string_view, std::string_view value, ProgramOptions& options)
{
    int count = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), count);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "12x"
    // reads 12 but is refused. An empty value and "+5" fail outright, and a number too large for
    // int sets the error code.
    if (failure != std::errc() || end != value.data() + value.size() || count < 0 || count > kMostShownDifferences)
        return Fail("--max needs a whole number from 0 to " + std::to_string(kMostShownDifferences) + ", not "
            + QuotedForMessage(value) + ".");
    options.maxShown = count;
    return Done();
}

Result<void> ReadIgnoreFormatOption(std::string_view, std::string_view, ProgramOptions& options)
{
    options.ignoreFormat = true;
    return Done();
}

Result<void> ReadCsvBomOption(std::string_view, std::string_view, ProgramOptions& options)
{
    options.csvBom = true;
    return Done();
}

// Four numbers of at least 0, one for each stage file in the stages' order:
// "1,1,1,2" gives koncni.out twice the weight of each of the others.
Result<void> ReadPointsOption(std::string_view, std::string_view value, ProgramOptions& options)
{
    const std::string refusal = "--points needs four numbers of at least 0 separated by commas, one for each of "
                                "Tintrax.out, int1.out, test.out and koncni.out, not "
        + QuotedForMessage(value) + ".";
    std::array<double, 4> points{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::size_t comma = value.find(',', start);
        const bool last = i + 1 == points.size();
        // A comma must follow each number but the last. "1,1,1" is refused at the third number,
        // which has none after it, and "1,1,1,2,3" at the fourth, which has one.
        if (last != (comma == std::string_view::npos))
            return Fail(refusal);
        const Result<double> point = ReadReal(value.substr(start, last ? std::string_view::npos : comma - start));
        if (point.Failed() || *point < 0.0)
            return Fail(refusal);
        points[i] = *point;
        // After the last number comma is npos and start wraps round to 0, but the loop ends before
        // using it.
        start = comma + 1;
    }
    options.points = points;
    return Done();
}

Result<void> ReadToleranceOption(std::string_view, std::string_view value, ProgramOptions& options)
{
    const Result<double> tolerance = ReadReal(value);
    // The order of the tests matters: the number is read only once the reading is known to have
    // worked. A negative number was read without error, so the message then gives no further
    // reason.
    if (tolerance.Failed() || *tolerance < 0.0)
        return Fail("--tolerance needs a finite number of at least 0, not " + QuotedForMessage(value)
            + (tolerance.Ok() ? std::string() : ", which " + tolerance.Why()) + ".");
    options.tolerance = *tolerance;
    return Done();
}

// The mode must have a row in kModeTable. With --draw, a given "--roster" yields "--roster has no
// use with --draw.", while "--compare" yields "--draw and --compare cannot be used together."
std::optional<std::string> OptionOutOfPlace(const ProgramOptions& options, ProgramMode mode)
{
    const ModeRow& row = ModeRowOf(mode);
    const std::string_view selector = row.selector;
    for (const std::string& name : options.given) {
        if (ModeTakes(row, name))
            continue;
        for (const ModeRow& other : kModeTable)
            if (other.mode != mode && name == other.selector)
                return std::string(selector) + " and " + name + " cannot be used together.";
        return name + " has no use with " + std::string(selector) + ".";
    }
    return std::nullopt;
}

Result<void> ApplySceneFile(ProgramOptions& options)
{
    if (options.sceneFile.empty())
        return Done();
    const Result<InputRecord> scene = ReadSceneFile(options.sceneFile);
    if (scene.Failed())
        return scene.Passed();
    // The file's record is the base and the typed options are copied over it. With --scene and
    // --light, the light comes from the command line and the vertices and colour from the file.
    InputRecord merged = *scene;
    for (const SceneOptionFields& fields : kSceneOptionFields)
        if (Given(options, fields.option))
            CopySceneFields(options.input, merged, fields.first, fields.count);
    options.input = merged;
    return Done();
}

Result<ProgramOptions, int> PrepareModeOptions(std::span<const std::string_view> arguments)
{
    Result<ProgramOptions> options = ParseProgramOptions(arguments);
    if (options.Failed())
        return Fail(RefuseCommandLine(options.Why()));
    // Checked before the scene file is read, so a wrong mix of options is refused whatever the
    // file holds.
    if (const auto outOfPlace = OptionOutOfPlace(*options, options->mode))
        return Fail(RefuseCommandLine(*outOfPlace));
    if (const Result<void> scene = ApplySceneFile(*options); scene.Failed()) {
        TellSceneFileError(options->sceneFile, scene.Why());
        return Fail(int{kExitBadCommandLine});
    }
    if (const auto option = OptionAfterTheEnd(arguments, ProgramOptionNames()))
        Tell("warning: " + QuotedForMessage(*option)
            + " after \"--\" is taken as a name, not as the option; the options go before \"--\".");
    // Needs the merged scene, since the vertices may come from the file and the light from an
    // option. This and the warning above do not change the result.
    if (FacesAwayFromLight(options->input))
        Tell(kFacesAwayWarning);
    return std::move(*options);
}

}  // namespace cli
