#include "launch/StudyStart.h"

#include "app/Tintrax.h"
#include "cli/OptionReader.h"
#include "cli/ProgramOptions.h"
#include "core/text/Tell.h"
#include "launch/TakenArguments.h"

#include <filesystem>
#include <string>

using namespace cli;
using namespace core;

namespace launch {

namespace {

// The folder as the program found it at its start: a start from the
// desktop enters another folder before the folder is read.
std::string FolderFromHere(std::string_view folder)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(folder), error);
    return error ? std::string(folder) : absolute.string();
}

}  // namespace

core::Result<void, int> TakeStudyStart(CTintraxApp& app, int& argc, char** argv)
{
    for (int i = 1; i < argc && argv[i] != kEndOfOptions;) {
        const SplitArgument argument = SplitOption(argv[i]);
        if (argument.name == kStudyOption && !argument.value.has_value()) {
            app.StartWithStudyTools();
            RemoveArguments(argc, argv, i, 1);
            continue;
        }
        if (argument.name != kStudentOption) {
            ++i;
            continue;
        }
        // A folder that is not there is the comparison's to tell, as
        // --compare tells it.
        if (argument.value.has_value()) {
            app.StartWithStudentFolder(FolderFromHere(*argument.value));
            RemoveArguments(argc, argv, i, 1);
        } else if (i + 1 < argc) {
            app.StartWithStudentFolder(FolderFromHere(argv[i + 1]));
            RemoveArguments(argc, argv, i, 2);
        } else {
            Tell("--student needs a folder.");
            return core::Fail(int{kExitBadCommandLine});
        }
    }
    return {};
}

}  // namespace launch
