#include "modes/CourseMode.h"

#include "cli/CourseOptions.h"
#include "cli/ProgramMessages.h"
#include "cli/ProgramOptions.h"
#include "cli/SceneFile.h"
#include "cli/StandardOutput.h"
#include "core/files/ReplacedFile.h"
#include "core/files/StageFileNames.h"
#include "core/stages/SceneInput.h"
#include "core/text/MessageText.h"
#include "core/text/Tell.h"
#include "grading/ClassRun.h"
#include "grading/RosterFile.h"
#include "grading/SubmissionFolder.h"
#include "modes/CompareModePictures.h"
#include "modes/DrawMode.h"
#include "modes/OutputClash.h"
#include "pictures/PictureTarget.h"
#include "reports/ClassTextReport.h"
#include "reports/FeedbackPages.h"
#include "reports/Gradebook.h"

#include <algorithm>
#include <filesystem>
#include <new>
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

// An allocation that fails is told in a sentence, and the run goes on with
// what it can still write.
constexpr std::string_view kGradingOutOfMemory
    = "not enough memory to grade the folders; nothing was written (a smaller class at a time may fit).";
constexpr std::string_view kPicturesOutOfMemory
    = "not enough memory for the pictures or the class report; they were not written, or not all of them. "
      "The gradebooks and the report were written.";

// Written whole, as the stage files are, or to standard output.
bool WriteGradebook(const std::string& path, const std::string& text)
{
    if (path.empty())
        return true;
    if (IsStandardOutputName(path))
        return PrintWhole(text) == kExitDone;
    if (const Result<void, FileError> written = ReplaceWholeFile(path, text); written.Failed()) {
        Tell(written.Why().Message());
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

// What --compare reads and writes, for the check that no output replaces
// an input or another output; --feedback-dir's folder apart.
RunFiles CompareRunFiles(const ProgramOptions& options)
{
    RunFiles files;
    files.mode = std::string(kCompareOption);
    files.outputs = {{"--csv", options.csv}, {"--json", options.json}, {"--diff-png", options.diffPng},
        {"--diff-outline-png", options.diffOutlinePng}, {"--report", options.report}};
    files.inputs = {{"the scene file", options.sceneFile}, {"the roster", options.roster}};
    for (const std::string& folder : options.compareDirs)
        for (const char* name : kStageFileNames)
            files.inputs.push_back({"a student's file", PathIn(folder, name)});
    files.folders = options.compareDirs;
    return files;
}

Result<void> CompareOutputsRefusal(const ProgramOptions& options)
{
    const std::vector<const std::string*> outputs = CompareOutputs(options);
    const auto toStandardOutput = std::count_if(
        outputs.begin(), outputs.end(), [](const std::string* path) { return IsStandardOutputName(*path); });
    if (toStandardOutput > 1)
        return Fail("only one of --csv, --json, --diff-png, --diff-outline-png and --report can be \"-\", standard output.");
    if (options.compareDirs.size() > 1 && (!options.diffPng.empty() || !options.diffOutlinePng.empty()))
        return Fail("--diff-png and --diff-outline-png take one folder; --report shows several.");
    if (IsStandardOutputName(options.feedbackDir))
        return Fail("--feedback-dir needs a folder; standard output takes one file.");
    RunFiles files = CompareRunFiles(options);
    // The students' pages go into the feedback folder itself, so the folder
    // is checked as the place of a page, DIR/NAME.html; the pages' own names
    // are known once the class is graded (FeedbackFilesRefusal).
    files.outputs.push_back(
        {"--feedback-dir", options.feedbackDir.empty() ? std::string() : options.feedbackDir + "/NAME.html"});
    return OutputClash(files);
}

// The students' pages and texts, named after the folders graded: none may
// be an input or another output, by name or by identity (a roster kept in
// the feedback folder as "alice.txt", or "--csv pages/alice.txt"). Checked
// after the grading, which writes nothing, and before any output.
Result<void> FeedbackFilesRefusal(const ProgramOptions& options, const ClassGrade& grade)
{
    if (options.feedbackDir.empty())
        return Done();
    std::vector<std::string> students;
    for (const FolderGrade& folder : grade.folders)
        students.push_back(folder.student);
    return FolderOutputsClash(CompareRunFiles(options), "--feedback-dir",
        FeedbackFilePaths(options.feedbackDir, students));
}

GradingSetting GradingSettingOf(const ProgramOptions& options)
{
    GradingSetting setting;
    setting.scene = options.sceneFile;
    setting.tolerance = options.tolerance;
    setting.ignoreFormat = options.ignoreFormat;
    setting.shownDifferences = static_cast<std::size_t>(options.maxShown);
    setting.points = options.points;
    return setting;
}

// The difference pictures and the class report, when asked for. False when
// one of them could not be written.
bool SaveCompareModePictures(const ProgramOptions& options, const ClassGrade& grade, std::ostream& out)
{
    CompareModePictures pictures({options.input, options.width, options.height, options.diffPng,
        options.diffOutlinePng, options.report, options.feedbackDir,
        ComparedWithText(grade.setting) + ", on a client area of " + std::to_string(options.width) + "x"
            + std::to_string(options.height) + " pixels.",
        options.tolerance, grade.setting, grade.unsubmitted});
    if (!pictures.Wanted())
        return true;
    bool written = true;
    for (const FolderGrade& folder : grade.folders)
        written = pictures.AddFolder(folder, out, std::cerr) && written;
    return pictures.Finish(out, std::cerr) && written;
}

int Compare(const ProgramOptions& options)
{
    if (const Result<void> accepted = CompareOutputsRefusal(options); accepted.Failed())
        return RefuseCommandLine(accepted.Why());
    std::optional<Roster> roster;
    if (!options.roster.empty()) {
        Result<Roster> read = ReadRosterFile(options.roster);
        if (read.Failed()) {
            std::cerr << read.Why() << "\n";
            return kExitBadCommandLine;
        }
        roster = std::move(*read);
    }
    CopyRecordIntoScene(options.input);
    ClassGrade grade;
    try {
        grade = GradeClass(options.compareDirs, GradingSettingOf(options));
    } catch (const std::bad_alloc&) {
        Tell(kGradingOutOfMemory);
        return FinishStandardOutput(kExitWriteFailed);
    }
    if (roster.has_value())
        ApplyRoster(grade, std::move(*roster));
    if (const Result<void> apart = FeedbackFilesRefusal(options, grade); apart.Failed())
        return RefuseCommandLine(apart.Why());
    // The gradebooks first: they are small, and a run that cannot make its
    // pictures still leaves the grades.
    const bool csvWritten
        = WriteGradebook(options.csv, (options.csvBom ? std::string(kCsvByteOrderMark) : std::string()) + GradebookCsv(grade));
    const bool jsonWritten = WriteGradebook(options.json, GradebookJson(grade));
    std::ostream& out = ReportStream(CompareOutputs(options));
    bool picturesWritten = false;
    try {
        picturesWritten = SaveCompareModePictures(options, grade, out);
    } catch (const std::bad_alloc&) {
        Tell(kPicturesOutOfMemory);
    }
    WriteClassTextReport(out, grade);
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
    RunFiles files;
    files.mode = std::string(kDrawOption);
    files.outputs = {{"--png", options.png}, {"--outline-png", options.outlinePng}};
    // The folder drawn may take the pictures (a teacher draws "." in a
    // student's folder), but not in place of the student's own files.
    files.inputs = {{"the scene file", options.sceneFile}, {"the folder drawn", options.drawDir}};
    for (const char* name : kStageFileNames)
        files.inputs.push_back({"a student's file", PathIn(options.drawDir, name)});
    if (const Result<void> apart = OutputClash(files); apart.Failed())
        return RefuseCommandLine(apart.Why());
    const DrawRequest request{
        options.drawDir, options.input, options.width, options.height, options.png, options.outlinePng};
    const std::vector<const std::string*> outputs{&options.png, &options.outlinePng};
    const bool written = DrawFolder(request, ReportStream(outputs), std::cerr);
    return FinishStandardOutput(written ? kExitDone : kExitWriteFailed);
}

int WriteScene(const ProgramOptions& options)
{
    if (const auto written = WriteSceneFile(options.writeScene, options.input); written.Failed()) {
        Tell(written.Why().Message());
        return kExitWriteFailed;
    }
    return kExitDone;
}

}  // namespace

namespace {

// Reads the options and, when they are right, runs `mode` on them.
int RunWithOptions(std::span<const std::string_view> arguments, int (*mode)(const ProgramOptions&))
{
    const Result<ProgramOptions, int> options = PrepareModeOptions(arguments);
    return options.Ok() ? mode(*options) : options.Why();
}

}  // namespace

int RunCompareMode(std::span<const std::string_view> arguments)
{
    return RunWithOptions(arguments, Compare);
}

int RunDrawMode(std::span<const std::string_view> arguments)
{
    return RunWithOptions(arguments, Draw);
}

int RunWriteSceneMode(std::span<const std::string_view> arguments)
{
    return RunWithOptions(arguments, WriteScene);
}

}  // namespace modes
