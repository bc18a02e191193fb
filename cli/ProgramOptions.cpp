/*
 * Turns the command line into a ProgramOptions for the modes without a window, and tells which
 * options the window must refuse. The mode is chosen first, by scanning the arguments against the
 * mode table; ParseProgramOptions then has ReadOptions split the arguments and hands each value to
 * the row of kProgramOptions with its name, which either names a member for a file or folder name
 * or has a reader. The same table supplies names for the messages about misplaced and mistyped
 * options. Failures travel back as a Result holding one sentence, and the first one ends the
 * reading.
 */
#include "cli/ProgramOptions.h"

#include "cli/CourseOptions.h"
#include "cli/OptionReader.h"
#include "cli/SceneFields.h"
#include "core/text/MessageText.h"
#include "core/text/RealText.h"
#include "pictures/PictureTarget.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

using namespace core;
using namespace pictures;

namespace cli {

namespace {

// Splits "a,b,c" into exactly `count` reals, each read whole.
Result<void> ReadReals(std::string_view option, std::string_view value, std::span<double> reals)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < reals.size(); ++i) {
        const std::size_t comma = value.find(',', start);
        const bool last = i + 1 == reals.size();
        // Wants a comma after each number but the last and none after the last. For three numbers,
        // "1,2" fails at the second, which has no comma, and "1,2,3,4" fails at the third, which
        // has one.
        if (last != (comma == std::string_view::npos))
            return Fail(std::string(option) + " needs " + std::to_string(reals.size())
                + " numbers separated by commas, not " + QuotedForMessage(value) + ".");
        const std::string_view field = value.substr(start, last ? std::string_view::npos : comma - start);
        const Result<double> real = ReadReal(field);
        if (real.Failed())
            return Fail(std::string(option) + ": " + QuotedForMessage(field) + " in " + QuotedForMessage(value) + " "
                + real.Why() + ".");
        reals[i] = *real;
        start = comma + 1;
    }
    return Done();
}

// --vertices, --light and --colour: three numbers for each of their scene
// fields.
Result<void> ReadSceneOption(std::string_view option, std::string_view value, ProgramOptions& options)
{
    const SceneOptionFields& fields = SceneOptionFieldsOf(option);
    std::array<double, 9> reals{};
    // --vertices has three fields and takes all 9 places, --light and --colour have one and take
    // 3; the span's length tells ReadReals how many numbers to want.
    const std::span<double> taken(reals.data(), 3 * fields.count);
    if (const Result<void> read = ReadReals(option, value, taken); read.Failed())
        return read;
    // Collected apart from options, so that a refused colour leaves the scene there untouched.
    InputRecord read;
    // Three numbers make a field: for --vertices, number 7, counted from 0, goes to field 0 + 7 /
    // 3 = 2, member 7 % 3 = 1, which is y3.
    for (std::size_t i = 0; i < taken.size(); ++i)
        read.*kSceneFields[fields.first + i / 3].members[i % 3] = taken[i];
    for (std::size_t field = fields.first; field < fields.first + fields.count; ++field) {
        if (field != kColourField)
            continue;
        for (double InputRecord::*member : kSceneFields[field].members)
            if (!IsColourPercent(read.*member))
                return Fail(std::string(option) + ": " + ColourRangeMessage(FormatDialogReal(read.*member)) + " in "
                    + QuotedForMessage(value) + ".");
    }
    // The other fields of read hold nothing from this option, so just the option's own are copied;
    // --light after --vertices keeps the vertices.
    CopySceneFields(read, options.input, fields.first, fields.count);
    return Done();
}

// A width or height, or nothing unless the whole text is a decimal number from 1 to
// kMaxRenderSide. from_chars skips no blanks and stops at the first character that does not fit,
// so "800px" is caught by the end pointer, and a number too large for int by the error code.
std::optional<int> ReadSide(std::string_view text)
{
    int side = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), side);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || side < 1 || side > kMaxRenderSide)
        return std::nullopt;
    return side;
}

Result<void> ReadSize(std::string_view, std::string_view value, ProgramOptions& options)
{
    // Split at the first x: in "800x600x2" the height's text is "600x2", which ReadSide refuses.
    // Without an x neither side is read.
    const std::size_t cross = value.find('x');
    const std::optional<int> width = cross == std::string_view::npos ? std::nullopt : ReadSide(value.substr(0, cross));
    const std::optional<int> height = cross == std::string_view::npos ? std::nullopt : ReadSide(value.substr(cross + 1));
    if (!width.has_value() || !height.has_value())
        return Fail("--size needs WIDTHxHEIGHT, each a whole number from 1 to " + std::to_string(kMaxRenderSide)
            + ", not " + QuotedForMessage(value) + ".");
    options.width = *width;
    options.height = *height;
    return Done();
}

// For --render, whose work is done once ModeOfCommandLine has seen it. The row still needs a
// reader, since ParseProgramOptions calls one whenever fileName is null.
Result<void> ReadNothing(std::string_view, std::string_view, ProgramOptions&)
{
    return Done();
}

// How each option's value is read: the option's name, its value and the
// options to store it in; fails with why the value is refused.
using OptionValueReader = Result<void> (*)(std::string_view, std::string_view, ProgramOptions&);

// An option whose value is a file or folder name is stored in its member
// of ProgramOptions; any other is read by its reader.
struct ProgramOption {
    OptionName name;
    // Called when fileName is null, so a row must set one of the two.
    OptionValueReader read = nullptr;
    // When set, StoreOptionName writes the value here and read is not looked at.
    std::string ProgramOptions::*fileName = nullptr;
    std::string_view what = {};  // "a file name" or "a folder name"
};

constexpr std::string_view kFile = "a file name";
constexpr std::string_view kFolder = "a folder name";

// Every option the modes without a window take. To add one, add its row:
// the member its file or folder name goes into, or its reader.
const std::array kProgramOptions{
    ProgramOption{{kRenderOption, false}, ReadNothing},
    ProgramOption{{"--vertices"}, ReadSceneOption},
    ProgramOption{{"--light"}, ReadSceneOption},
    ProgramOption{{"--colour"}, ReadSceneOption},
    ProgramOption{{"--size"}, ReadSize},
    ProgramOption{{"--outline-png"}, nullptr, &ProgramOptions::outlinePng, kFile},
    ProgramOption{{"--png"}, nullptr, &ProgramOptions::png, kFile},
    ProgramOption{{kSceneOption}, nullptr, &ProgramOptions::sceneFile, kFile},
    ProgramOption{{"--output-dir"}, nullptr, &ProgramOptions::outputDir, kFolder},
    ProgramOption{{kCompareOption, true, true}, ReadCompareOption},
    ProgramOption{{"--tolerance"}, ReadToleranceOption},
    ProgramOption{{"--csv"}, nullptr, &ProgramOptions::csv, kFile},
    ProgramOption{{"--json"}, nullptr, &ProgramOptions::json, kFile},
    ProgramOption{{"--max"}, ReadMaxOption},
    ProgramOption{{"--ignore-format", false}, ReadIgnoreFormatOption},
    ProgramOption{{"--roster"}, nullptr, &ProgramOptions::roster, kFile},
    ProgramOption{{"--points"}, ReadPointsOption},
    ProgramOption{{"--csv-bom", false}, ReadCsvBomOption},
    ProgramOption{{kWriteSceneOption}, nullptr, &ProgramOptions::writeScene, kFile},
    ProgramOption{{kDrawOption}, nullptr, &ProgramOptions::drawDir, kFolder},
    ProgramOption{{"--diff-png"}, nullptr, &ProgramOptions::diffPng, kFile},
    ProgramOption{{"--diff-outline-png"}, nullptr, &ProgramOptions::diffOutlinePng, kFile},
    ProgramOption{{"--report"}, nullptr, &ProgramOptions::report, kFile},
    ProgramOption{{"--feedback-dir"}, nullptr, &ProgramOptions::feedbackDir, kFolder},
};


constexpr std::string_view kVersionOption = "--version";

// The window takes these besides the framework's own switches.
constexpr std::array<std::string_view, 5> kWindowOnlyOptions{
    "--help", kVersionOption, kDesktopOption, kStudyOption, kStudentOption};

std::vector<OptionName> OptionNames()
{
    std::vector<OptionName> names;
    for (const ProgramOption& option : kProgramOptions)
        names.push_back(option.name);
    return names;
}

// The name must be one of the table's, as the search has no answer for another;
// ParseProgramOptions asks for names that ReadOptions gave back after being handed OptionNames().
const ProgramOption& FindProgramOption(std::string_view name)
{
    return *std::find_if(kProgramOptions.begin(), kProgramOptions.end(),
        [name](const ProgramOption& each) { return each.name.name == name; });
}

bool Selects(std::span<const std::string_view> arguments, std::string_view option)
{
    for (const std::string_view argument : arguments) {
        if (argument == kEndOfOptions)
            return false;
        if (SplitOption(argument).name == option)
            return true;
    }
    return false;
}

// A window's option given to a mode is known, not mistyped: it is told as
// out of place rather than as unknown with a far-fetched closest name.
std::optional<std::string> WindowOptionInAMode(std::span<const std::string_view> arguments, ProgramMode mode)
{
    for (const std::string_view argument : arguments) {
        if (argument == kEndOfOptions)
            break;
        const std::string_view name = SplitOption(argument).name;
        // --help is let through although it is in the window's list, since ShowHelp has a text for
        // the modes too.
        if (name != "--help" && std::find(kWindowOnlyOptions.begin(), kWindowOnlyOptions.end(), name) != kWindowOnlyOptions.end())
            return std::string(name) + " has no use with " + std::string(ModeOption(mode)) + "; it is given without a mode (tintrax --help).";
    }
    return std::nullopt;
}

// "--render and --draw", "--render, --compare and --draw".
std::string AllOf(const std::vector<std::string_view>& options)
{
    std::string text;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (i > 0)
            text += i + 1 == options.size() ? " and " : ", ";
        text += options[i];
    }
    return text;
}

}  // namespace

ProgramMode ModeOfCommandLine(std::span<const std::string_view> arguments)
{
    // Goes through the table rather than the arguments, so the order of the rows decides between
    // two modes: "--draw DIR --render" is the render mode. Reordering kModeTable changes which one
    // wins.
    for (const ModeRow& row : kModeTable)
        if (Selects(arguments, row.selector))
            return row.mode;
    return ProgramMode::Window;
}

std::string_view ModeOption(ProgramMode mode)
{
    return ModeRowOf(mode).selector;
}

std::vector<std::string_view> ProgramOptionNames()
{
    std::vector<std::string_view> names;
    for (const ProgramOption& option : kProgramOptions)
        names.push_back(option.name.name);
    names.insert(names.end(), kWindowOnlyOptions.begin(), kWindowOnlyOptions.end());
    return names;
}

Result<void> StoreOptionName(std::string_view option, std::string_view value, std::string_view what, std::string& target)
{
    // Refused before target is touched, so png, say, keeps its default name.
    if (value.empty())
        return Fail(std::string(option) + " needs " + std::string(what) + ".");
    target = value;
    return Done();
}

Result<ProgramOptions> ParseProgramOptions(std::span<const std::string_view> arguments)
{
    const ProgramMode mode = ModeOfCommandLine(arguments);
    // Must come before ReadOptions, which is given just the modes' names and would take a window's
    // option for a mistyped one.
    if (mode != ProgramMode::Window) {
        if (auto refusal = WindowOptionInAMode(arguments, mode))
            return Fail(*refusal);
    }
    const std::vector<OptionName> names = OptionNames();
    const Result<std::vector<GivenOption>> given = ReadOptions(arguments, names);
    if (given.Failed())
        return given.Passed();
    ProgramOptions options;
    options.mode = mode;
    for (const GivenOption& option : *given) {
        const ProgramOption& known = FindProgramOption(option.name);
        const Result<void> stored = known.fileName != nullptr
            ? StoreOptionName(option.name, option.value, known.what, options.*known.fileName)
            : known.read(option.name, option.value, options);
        if (stored.Failed())
            return stored.Passed();
        // Recorded once its value is stored; this list is what tells a default from the same value
        // typed out, such as --size 800x600.
        options.given.emplace_back(option.name);
    }
    // Tested after the loop because the two options may come in either order; the pair below
    // likewise.
    if (IsStandardOutputName(options.png) && IsStandardOutputName(options.outlinePng))
        return Fail("only one of --png and --outline-png can be \"-\", standard output.");
    if (IsStandardOutputName(options.csv) && IsStandardOutputName(options.json))
        return Fail("only one of --csv and --json can be \"-\", standard output.");
    return options;
}

namespace {

// An unknown option on the window's command line, with the closest option
// the window's command line takes (its own, or one that selects a mode);
// or, when an option of the modes is closer still, with that one and the
// modes it belongs to, so that "--ligth" is not answered with an option the
// window would refuse.
std::string UnknownWindowOptionMessage(std::string_view name, const std::vector<std::string_view>& known)
{
    std::vector<std::string_view> windowTakes{kSceneOption};
    windowTakes.insert(windowTakes.end(), kWindowOnlyOptions.begin(), kWindowOnlyOptions.end());
    for (const ModeRow& row : kModeTable)
        windowTakes.push_back(row.selector);
    const std::optional<std::string_view> ownClosest = ClosestOption(name, windowTakes);
    const std::optional<std::string_view> closest = ClosestOption(name, known);
    // Keeps to the window's own options on a tie or when either search finds nothing. Otherwise
    // the closest name is strictly nearer than the best of windowTakes, so it is an option of the
    // modes and ModesTaking has modes to list.
    if (!ownClosest.has_value() || !closest.has_value() || EditDistance(name, *closest) >= EditDistance(name, *ownClosest))
        return UnknownOptionMessage(name, windowTakes);
    return "unknown option " + QuotedForMessage(name) + "; the closest is " + std::string(*closest) + ", an option of "
        + AllOf(ModesTaking(*closest)) + ".";
}

}  // namespace

std::optional<std::string> WindowOptionRefusal(std::span<const std::string_view> arguments)
{
    const std::vector<std::string_view> known = ProgramOptionNames();
    for (const std::string_view argument : arguments) {
        if (argument == kEndOfOptions)
            return std::nullopt;
        const std::string_view name = SplitOption(argument).name;
        // Words without a leading "--" pass, whether they are values or the framework's switches;
        // so do --scene and the window's own options.
        if (!name.starts_with("--") || name == kSceneOption
            || std::find(kWindowOnlyOptions.begin(), kWindowOnlyOptions.end(), name) != kWindowOnlyOptions.end())
            continue;
        // The window's own names were passed over above, so a match here belongs to a mode; what
        // is left after it is unknown.
        if (std::find(known.begin(), known.end(), name) != known.end())
            return std::string(name) + " has no use in the window; it belongs with " + AllOf(ModesTaking(name)) + ".";
        return UnknownWindowOptionMessage(name, known);
    }
    return std::nullopt;
}

bool AsksForVersion(std::span<const std::string_view> arguments)
{
    // Pays no heed to the mode, so "--render --version" counts as well.
    return Selects(arguments, kVersionOption);
}

}  // namespace cli
