#include "modes/CourseMode.h"

#include "cli/CourseOptions.h"
#include "cli/ProgramMessages.h"
#include "cli/ProgramOptions.h"
#include "cli/SceneFile.h"
#include "cli/StandardOutput.h"
#include "core/files/ReplacedFile.h"
#include "core/stages/SceneInput.h"
#include "core/text/MessageText.h"
#include "core/text/Tell.h"
#include "grading/ClassRun.h"
#include "modes/CompareModePictures.h"
#include "modes/DrawMode.h"
#include "pictures/PictureTarget.h"
#include "reports/ClassTextReport.h"
#include "reports/Gradebook.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace cli;
using namespace core;
using namespace grading;
using namespace pictures;
using namespace reports;

namespace modes {

namespace {

// Whether `place` is `folder` or lies anywhere below it; both are whole
// paths with every link resolved.
bool IsWithin(const std::filesystem::path& place, const std::filesystem::path& folder)
{
    return std::mismatch(folder.begin(), folder.end(), place.begin(), place.end()).first == folder.end();
}

// The folder a gradebook, a picture or the class report goes into is none
// of the students', nor one inside them: a grading run never writes into a
// submission.
std::optional<std::string> OutputInAFolder(const std::string& file, const std::vector<std::string>& folders)
{
    if (file.empty() || IsStandardOutputName(file))
        return std::nullopt;
    std::error_code error;
    const std::filesystem::path place = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    if (error)
        return std::nullopt;
    for (const std::string& folder : folders) {
        const std::filesystem::path submission = std::filesystem::canonical(folder, error);
        if (!error && IsWithin(place.parent_path(), submission))
            return folder;
    }
    return std::nullopt;
}

// Written whole, as the stage files are, or to standard output.
bool WriteGradebook(const std::string& path, const std::string& text)
{
    if (path.empty())
        return true;
    if (IsStandardOutputName(path))
        return PrintWhole(text) == kExitDone;
    ReplacedFile file(path);
    file.Append(text);
    if (const std::optional<FileError> failure = file.Commit()) {
        Tell(failure->Message());
        return false;
    }
    return true;
}

// What --compare writes besides its report, each of which may go to
// standard output; the report then goes to standard error.
std::vector<const std::string*> CompareOutputs(const ProgramOptions& options)
{
    return {&options.csv, &options.json, &options.diffPng, &options.diffOutlinePng, &options.report};
}

std::ostream& ReportStream(const std::vector<const std::string*>& outputs)
{
    const bool taken = std::any_of(
        outputs.begin(), outputs.end(), [](const std::string* path) { return IsStandardOutputName(*path); });
    return taken ? std::cerr : std::cout;
}

std::optional<std::string> CompareOutputsRefusal(const ProgramOptions& options)
{
    const std::vector<const std::string*> outputs = CompareOutputs(options);
    const auto toStandardOutput = std::count_if(
        outputs.begin(), outputs.end(), [](const std::string* path) { return IsStandardOutputName(*path); });
    if (toStandardOutput > 1)
        return "only one of --csv, --json, --diff-png, --diff-outline-png and --report can be \"-\", standard output.";
    if (options.compareDirs.size() > 1 && (!options.diffPng.empty() || !options.diffOutlinePng.empty()))
        return "--diff-png and --diff-outline-png take one folder; --report shows several.";
    for (const std::string* output : outputs)
        if (const auto folder = OutputInAFolder(*output, options.compareDirs))
            return QuotedForMessage(*output) + " is inside " + QuotedForMessage(*folder)
                + ", a folder being graded; what --compare writes goes elsewhere.";
    return std::nullopt;
}

GradingSetting GradingSettingOf(const ProgramOptions& options)
{
    GradingSetting setting;
    setting.scene = options.sceneFile;
    setting.tolerance = options.tolerance;
    setting.ignoreFormat = options.ignoreFormat;
    setting.shownDifferences = static_cast<std::size_t>(options.maxShown);
    return setting;
}

// The difference pictures and the class report, when asked for. False when
// one of them could not be written.
bool SaveCompareModePictures(const ProgramOptions& options, const ClassGrade& grade, std::ostream& out)
{
    CompareModePictures pictures({options.input, options.width, options.height, options.diffPng,
        options.diffOutlinePng, options.report,
        ComparedWithText(grade.setting) + ", on a client area of " + std::to_string(options.width) + "x"
            + std::to_string(options.height) + " pixels.",
        options.tolerance});
    if (!pictures.Wanted())
        return true;
    bool written = true;
    for (const FolderGrade& folder : grade.folders)
        written = pictures.AddFolder(folder, out, std::cerr) && written;
    return pictures.Finish(out, std::cerr) && written;
}

int Compare(const ProgramOptions& options)
{
    if (const auto refusal = CompareOutputsRefusal(options))
        return RefuseCommandLine(*refusal);
    CopyRecordIntoScene(options.input);
    const ClassGrade grade = GradeClass(options.compareDirs, GradingSettingOf(options));
    std::ostream& out = ReportStream(CompareOutputs(options));
    const bool picturesWritten = SaveCompareModePictures(options, grade, out);
    WriteClassTextReport(out, grade);
    const bool csvWritten = WriteGradebook(options.csv, GradebookCsv(grade));
    const bool jsonWritten = WriteGradebook(options.json, GradebookJson(grade));
    const bool refused = std::any_of(grade.folders.begin(), grade.folders.end(),
        [](const FolderGrade& folder) { return folder.verdict == FolderVerdict::Refused; });
    if (refused)
        return FinishStandardOutput(kExitRefused);
    if (!csvWritten || !jsonWritten || !picturesWritten)
        return FinishStandardOutput(kExitWriteFailed);
    return FinishStandardOutput(grade.AllAgree() ? kExitDone : kExitCompareDiffers);
}

int Draw(const ProgramOptions& options)
{
    std::error_code error;
    if (!std::filesystem::is_directory(options.drawDir, error))
        return RefuseCommandLine("--draw needs a folder, and " + QuotedForMessage(options.drawDir) + " is none.");
    const DrawRequest request{
        options.drawDir, options.input, options.width, options.height, options.png, options.outlinePng};
    const std::vector<const std::string*> outputs{&options.png, &options.outlinePng};
    const bool written = DrawFolder(request, ReportStream(outputs), std::cerr);
    return FinishStandardOutput(written ? kExitDone : kExitWriteFailed);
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
    switch (options->mode) {
    case ProgramMode::Compare:
        return Compare(*options);
    case ProgramMode::Draw:
        return Draw(*options);
    default:
        return WriteScene(*options);
    }
}

}  // namespace modes
