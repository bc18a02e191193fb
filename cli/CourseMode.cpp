/*
 * Runs the command line's compare, draw and write-scene modes and turns their outcome into an exit
 * status. RunCourseMode parses the options, chooses the mode, refuses options foreign to it and
 * merges the scene file, in that order, so the mode functions start from the final scene values.
 * Compare and Draw send their reports to standard output or, when a picture or the class report
 * takes that stream, to standard error, so that text never mixes with the file's bytes.
 */
#include "cli/CourseMode.h"

#include "cli/CourseOptions.h"
#include "cli/RenderOptions.h"
#include "cli/SceneFile.h"
#include "cli/StandardOutput.h"
#include "core/comparison/ReferenceComparison.h"
#include "core/text/MessageText.h"
#include "framework/RealText.h"
#include "input/InputCommand.h"
#include "pictures/ComparisonPictures.h"
#include "pictures/DrawCommand.h"
#include "pictures/PictureTarget.h"

#include <sys/stat.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

// Returns the status as well as printing the message, so that a caller can refuse in one return
// statement.
int BadCommandLine(const std::string& error)
{
    std::cerr << "tintrax: " << error << "\n"
              << "Run \"tintrax --render --help\" to see what the program accepts.\n";
    return kRenderBadCommandLine;
}

bool IsFolder(const std::string& path)
{
    // stat follows symbolic links, so a link to a folder counts as a folder; a path that cannot be
    // examined does not.
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Where the reports go: standard output, unless a picture or the class
// report goes there.
std::ostream& ReportStream(const RenderOptions& options)
{
    for (const std::string* path : {&options.png, &options.outlinePng, &options.diffPng, &options.diffOutlinePng,
             &options.report})
        if (IsStandardOutputName(*path))
            return std::cerr;
    return std::cout;
}

std::optional<std::string> PicturesOutOfPlace(const RenderOptions& options)
{
    // Two outputs on one stream would run into each other. With "-" for both --diff-png and
    // --report the count is 2, and the command line is refused.
    int toStandardOutput = 0;
    for (const std::string* path : {&options.diffPng, &options.diffOutlinePng, &options.report})
        toStandardOutput += IsStandardOutputName(*path) ? 1 : 0;
    if (toStandardOutput > 1)
        return "only one of --diff-png, --diff-outline-png and --report can be \"-\", standard output.";
    // Each difference option names a single file, which cannot hold the pictures of several
    // folders.
    if (options.compareDirs.size() > 1 && (!options.diffPng.empty() || !options.diffOutlinePng.empty()))
        return "--diff-png and --diff-outline-png take one folder; --report shows several.";
    return std::nullopt;
}

std::string ComparedWith(const RenderOptions& options)
{
    return "Compared with "
        + (options.sceneFile.empty() ? std::string("the built-in triangle") : "the scene file " + options.sceneFile)
        + ", tolerance " + FormatDialogReal(options.tolerance) + ", on a client area of "
        + std::to_string(options.width) + "x" + std::to_string(options.height) + " pixels.";
}

int Compare(const RenderOptions& options)
{
    // All folders and output names are checked before the first comparison, so a bad command line
    // is refused before any picture is started.
    for (const std::string& folder : options.compareDirs)
        if (!IsFolder(folder))
            return BadCommandLine("--compare needs a folder, and " + QuotedForMessage(folder) + " is none.");
    if (const auto error = PicturesOutOfPlace(options))
        return BadCommandLine(*error);
    // CompareWithReference receives only a folder and the tolerance, so the scene must be in place
    // before the loop.
    CopyRecordIntoScene(options.input);
    std::ostream& out = ReportStream(options);
    ComparisonPictures pictures({options.input, options.width, options.height, options.diffPng,
        options.diffOutlinePng, options.report, ComparedWith(options)});
    bool picturesWritten = true;
    std::vector<ReferenceComparison> comparisons;
    for (const std::string& folder : options.compareDirs) {
        comparisons.push_back(CompareWithReference(folder, options.tolerance));
        // The call stands left of && so that it runs for each folder even after an earlier one
        // failed; the other way round, one failure would skip the rest.
        picturesWritten = pictures.AddFolder(folder, comparisons.back(), out, std::cerr) && picturesWritten;
    }
    picturesWritten = pictures.Finish(out, std::cerr) && picturesWritten;
    // Each folder's report ends with its one-line summary, the last line
    // of all for one folder, as before.
    int status = kRenderDone;
    for (std::size_t i = 0; i < comparisons.size(); ++i) {
        if (comparisons.size() > 1)
            out << (i == 0 ? "" : "\n") << "Folder " << QuotedForMessage(options.compareDirs[i]) << ":\n";
        WriteComparisonReport(out, comparisons[i]);
        // A refusal outranks a difference whatever the order of the folders: differing then
        // refused, or refused then differing, both end as kRenderRefused.
        if (comparisons[i].refusal.has_value())
            status = kRenderRefused;
        else if (!comparisons[i].AllAgree() && status == kRenderDone)
            status = kCompareDiffers;
    }
    // A failed picture decides the status only when the comparisons themselves had nothing to
    // report.
    if (!picturesWritten && status == kRenderDone)
        status = kRenderWriteFailed;
    return FinishStandardOutput(status);
}

int Draw(const RenderOptions& options)
{
    if (!IsFolder(options.drawDir))
        return BadCommandLine("--draw needs a folder, and " + QuotedForMessage(options.drawDir) + " is none.");
    const DrawRequest request{
        options.drawDir, options.input, options.width, options.height, options.png, options.outlinePng};
    const bool written = DrawFolder(request, ReportStream(options), std::cerr);
    return FinishStandardOutput(written ? kRenderDone : kRenderWriteFailed);
}

int WriteScene(const RenderOptions& options)
{
    if (const auto error = WriteSceneFile(options.writeScene, options.input)) {
        std::cerr << "tintrax: " << error->Message() << "\n";
        return kRenderWriteFailed;
    }
    return kRenderDone;
}

}  // namespace

int RunCourseMode(int argc, char** argv)
{
    // Comes before parsing, as the help text and the reports may be printed from here on.
    HoldStandardOutput();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<RenderOptions> options = ParseRenderOptions(arguments, error);
    if (!options.has_value())
        return BadCommandLine(error);
    // Help is answered before the mode's rules are checked, so it is shown even beside options
    // that do not go together.
    if (options->help) {
        std::cout << RenderHelpText();
        return FinishStandardOutput(kRenderDone);
    }
    // The order settles which mode counts when several are given: --compare with --draw gives
    // Compare, and the check below then refuses --draw. WriteScene is what remains when neither
    // folder option is set.
    const ProgramMode mode = !options->compareDirs.empty() ? ProgramMode::Compare
        : !options->drawDir.empty()                         ? ProgramMode::Draw
                                                            : ProgramMode::WriteScene;
    if (const auto outOfPlace = OptionOutOfPlace(*options, mode))
        return BadCommandLine(*outOfPlace);
    // A wrong scene file is told as "FILE:LINE: what is wrong", the way
    // editors find the place.
    if (!ApplySceneFile(*options, error)) {
        std::cerr << error << "\n";
        return kRenderBadCommandLine;
    }
    switch (mode) {
    case ProgramMode::Compare:
        return Compare(*options);
    case ProgramMode::Draw:
        return Draw(*options);
    default:
        return WriteScene(*options);
    }
}
