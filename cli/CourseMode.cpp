#include "cli/CourseMode.h"

#include "cli/CourseOptions.h"
#include "cli/RenderOptions.h"
#include "cli/SceneFile.h"
#include "cli/StandardOutput.h"
#include "core/comparison/ReferenceComparison.h"
#include "core/text/MessageText.h"
#include "input/InputCommand.h"

#include <sys/stat.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

int BadCommandLine(const std::string& error)
{
    std::cerr << "tintrax: " << error << "\n"
              << "Run \"tintrax --render --help\" to see what the program accepts.\n";
    return kRenderBadCommandLine;
}

bool IsFolder(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int Compare(const RenderOptions& options)
{
    if (!IsFolder(options.compareDir))
        return BadCommandLine("--compare needs a folder, and " + QuotedForMessage(options.compareDir) + " is none.");
    CopyRecordIntoScene(options.input);
    const ReferenceComparison comparison = CompareWithReference(options.compareDir, options.tolerance);
    WriteComparisonReport(std::cout, comparison);
    if (comparison.refusal.has_value())
        return FinishStandardOutput(kRenderRefused);
    return FinishStandardOutput(comparison.AllAgree() ? kRenderDone : kCompareDiffers);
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
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string error;
    std::optional<RenderOptions> options = ParseRenderOptions(arguments, error);
    if (!options.has_value())
        return BadCommandLine(error);
    if (options->help) {
        std::cout << RenderHelpText();
        return FinishStandardOutput(kRenderDone);
    }
    const ProgramMode mode = options->compareDir.empty() ? ProgramMode::WriteScene : ProgramMode::Compare;
    if (const auto outOfPlace = OptionOutOfPlace(*options, mode))
        return BadCommandLine(*outOfPlace);
    // A wrong scene file is told as "FILE:LINE: what is wrong", the way
    // editors find the place.
    if (!ApplySceneFile(*options, error)) {
        std::cerr << error << "\n";
        return kRenderBadCommandLine;
    }
    return mode == ProgramMode::Compare ? Compare(*options) : WriteScene(*options);
}
