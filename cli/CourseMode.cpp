#include "cli/CourseMode.h"

#include "cli/CourseOptions.h"
#include "cli/RenderOptions.h"
#include "cli/SceneFile.h"
#include "cli/StandardOutput.h"
#include "core/comparison/ClassRun.h"
#include "core/comparison/Gradebook.h"
#include "core/files/StageFile.h"
#include "core/text/MessageText.h"
#include "input/InputCommand.h"

#include <sys/stat.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

int BadCommandLine(const std::string& error)
{
    std::cerr << "tintrax: " << error << "\n"
              << "Run \"tintrax --render --help\" to see what the program accepts.\n";
    return kRenderBadCommandLine;
}

// The folder a gradebook file goes into is none of the students': a
// grading run never writes into a submission.
std::optional<std::string> GradebookInAFolder(const std::string& file, const std::vector<std::string>& folders)
{
    if (file.empty() || file == "-")
        return std::nullopt;
    const std::size_t slash = file.rfind('/');
    const std::string parent = slash == std::string::npos ? "." : file.substr(0, slash + 1);
    struct stat target {};
    if (stat(parent.c_str(), &target) != 0)
        return std::nullopt;
    for (const std::string& folder : folders) {
        struct stat status {};
        if (stat(folder.c_str(), &status) == 0 && status.st_dev == target.st_dev && status.st_ino == target.st_ino)
            return folder;
    }
    return std::nullopt;
}

// Written whole, as the stage files are, or to standard output.
bool WriteGradebook(const std::string& path, const std::string& text)
{
    if (path.empty())
        return true;
    if (path == "-") {
        std::cout << text;
        return true;
    }
    StageFile file(path);
    file.Append(text);
    if (const std::optional<FileError> failure = file.Commit()) {
        std::cerr << "tintrax: " << failure->Message() << "\n";
        return false;
    }
    return true;
}

int Compare(const RenderOptions& options)
{
    std::vector<std::string> folders{options.compareDir};
    folders.insert(folders.end(), options.moreCompareDirs.begin(), options.moreCompareDirs.end());
    if (options.csv == "-" && options.json == "-")
        return BadCommandLine("only one of --csv and --json can be \"-\", standard output.");
    for (const std::string* gradebook : {&options.csv, &options.json})
        if (const auto folder = GradebookInAFolder(*gradebook, folders))
            return BadCommandLine(QuotedForMessage(*gradebook) + " is inside " + QuotedForMessage(*folder)
                + ", a folder being graded; the gradebook goes elsewhere.");
    CopyRecordIntoScene(options.input);
    GradingSetting setting;
    setting.scene = options.sceneFile;
    setting.tolerance = options.tolerance;
    setting.ignoreFormat = options.ignoreFormat;
    setting.shownDifferences = static_cast<std::size_t>(options.maxShown);
    const ClassGrade grade = GradeClass(folders, setting);
    // With a gradebook on standard output, the report goes to standard error.
    WriteClassReport(options.csv == "-" || options.json == "-" ? std::cerr : std::cout, grade);
    const bool csvWritten = WriteGradebook(options.csv, GradebookCsv(grade));
    const bool jsonWritten = WriteGradebook(options.json, GradebookJson(grade));
    const bool refused = std::any_of(grade.folders.begin(), grade.folders.end(),
        [](const FolderGrade& folder) { return folder.verdict == FolderVerdict::Refused; });
    if (refused)
        return FinishStandardOutput(kRenderRefused);
    if (!csvWritten || !jsonWritten)
        return FinishStandardOutput(kRenderWriteFailed);
    return FinishStandardOutput(grade.AllAgree() ? kRenderDone : kCompareDiffers);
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
