/*
 * Runs a comparison or writes a scene file, and turns the outcome into an exit status.
 * RunCourseMode has the command line parsed and checked first, so both modes start from finished
 * options. A comparison refuses a misplaced gradebook before it grades, then writes the report,
 * then the gradebooks, and picks one status from the results. The writing helpers tell their own
 * failures and hand back only success or failure.
 */
#include "course/CourseMode.h"

#include "core/comparison/ClassRun.h"
#include "core/comparison/Gradebook.h"
#include "core/files/StageFile.h"
#include "core/stages/SceneInput.h"
#include "core/text/MessageText.h"
#include "course/CourseOptions.h"
#include "course/ProgramMessages.h"
#include "course/ProgramOptions.h"
#include "course/SceneFile.h"
#include "course/StandardOutput.h"

#include <sys/stat.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The folder a gradebook file goes into is none of the students': a
// grading run never writes into a submission.
std::optional<std::string> GradebookInAFolder(const std::string& file, const std::vector<std::string>& folders)
{
    if (file.empty() || file == "-")
        return std::nullopt;
    const std::size_t slash = file.rfind('/');
    // The slash stays on, so "/grades.csv" gives "/" and not an empty path; a bare name lies in
    // the current directory.
    const std::string parent = slash == std::string::npos ? "." : file.substr(0, slash + 1);
    struct stat target {};
    if (stat(parent.c_str(), &target) != 0)
        return std::nullopt;
    for (const std::string& folder : folders) {
        struct stat status {};
        // Device and inode together identify a folder, so another spelling of its path or a
        // symbolic link to it matches too.
        if (stat(folder.c_str(), &status) == 0 && status.st_dev == target.st_dev && status.st_ino == target.st_ino)
            return folder;
    }
    return std::nullopt;
}

// Written whole, as the stage files are, or to standard output.
bool WriteGradebook(const std::string& path, const std::string& text)
{
    // No path means this gradebook was not asked for, which counts as success.
    if (path.empty())
        return true;
    if (path == "-") {
        std::cout << text;
        return true;
    }
    StageFile file(path);
    file.Append(text);
    if (const std::optional<FileError> failure = file.Commit()) {
        Tell(failure->Message());
        return false;
    }
    return true;
}

int Compare(const ProgramOptions& options)
{
    // Both names are checked before grading starts, so a refusal here leaves neither a report nor
    // a gradebook behind.
    for (const std::string* gradebook : {&options.csv, &options.json})
        if (const auto folder = GradebookInAFolder(*gradebook, options.compareDirs))
            return RefuseCommandLine(QuotedForMessage(*gradebook) + " is inside " + QuotedForMessage(*folder)
                + ", a folder being graded; the gradebook goes elsewhere.");
    CopyRecordIntoScene(options.input);
    GradingSetting setting;
    setting.scene = options.sceneFile;
    setting.tolerance = options.tolerance;
    setting.ignoreFormat = options.ignoreFormat;
    setting.shownDifferences = static_cast<std::size_t>(options.maxShown);
    const ClassGrade grade = GradeClass(options.compareDirs, setting);
    // With a gradebook on standard output, the report goes to standard error.
    WriteClassReport(options.csv == "-" || options.json == "-" ? std::cerr : std::cout, grade);
    const bool csvWritten = WriteGradebook(options.csv, GradebookCsv(grade));
    // Tried even when the CSV failed, so one bad path does not cost the other gradebook.
    const bool jsonWritten = WriteGradebook(options.json, GradebookJson(grade));
    const bool refused = std::any_of(grade.folders.begin(), grade.folders.end(),
        [](const FolderGrade& folder) { return folder.verdict == FolderVerdict::Refused; });
    // The statuses rank: a refused folder outweighs a failed write, which outweighs differences.
    // With one folder refused and the CSV unwritten, the run ends with kExitRefused; the failed
    // write was already told by WriteGradebook.
    if (refused)
        return FinishStandardOutput(kExitRefused);
    if (!csvWritten || !jsonWritten)
        return FinishStandardOutput(kExitWriteFailed);
    return FinishStandardOutput(grade.AllAgree() ? kExitDone : kExitCompareDiffers);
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
    // Any mode but Compare goes to WriteScene, so a render command line must not be sent here.
    return options->mode == ProgramMode::Compare ? Compare(*options) : WriteScene(*options);
}
