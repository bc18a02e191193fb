#include "course/CourseMode.h"

#include "core/comparison/ReferenceComparison.h"
#include "core/stages/SceneInput.h"
#include "core/text/MessageText.h"
#include "course/CourseOptions.h"
#include "course/ProgramMessages.h"
#include "course/ProgramOptions.h"
#include "course/SceneFile.h"
#include "course/StandardOutput.h"

#include <sys/stat.h>

#include <iostream>
#include <string>

namespace {

bool IsFolder(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

int Compare(const ProgramOptions& options)
{
    if (!IsFolder(options.compareDir))
        return RefuseCommandLine("--compare needs a folder, and " + QuotedForMessage(options.compareDir) + " is none.");
    CopyRecordIntoScene(options.input);
    const ReferenceComparison comparison = CompareWithReference(options.compareDir, options.tolerance);
    WriteComparisonReport(std::cout, comparison);
    if (comparison.refusal.has_value())
        return FinishStandardOutput(kExitRefused);
    return FinishStandardOutput(comparison.AllAgree() ? kExitDone : kExitCompareDiffers);
}

int WriteScene(const ProgramOptions& options)
{
    if (const auto error = WriteSceneFile(options.writeScene, options.input)) {
        Tell(error->Message());
        return kExitWriteFailed;
    }
    return kExitDone;
}

}  // namespace

int RunCourseMode(std::span<const std::string_view> arguments)
{
    int status = kExitDone;
    const std::optional<ProgramOptions> options = PrepareModeOptions(arguments, status);
    if (!options.has_value())
        return status;
    return options->mode == ProgramMode::Compare ? Compare(*options) : WriteScene(*options);
}
