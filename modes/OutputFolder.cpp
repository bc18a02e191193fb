/*
 * Moves the run into its output folder, turning a failure into a told message and an exit status.
 */
#include "modes/OutputFolder.h"

#include "core/files/FolderEntry.h"
#include "core/text/Tell.h"


using namespace cli;
using namespace core;

namespace modes {

Result<void> EnterOutputFolder(const std::string& folder)
{
    return MakeAndEnterFolder(folder, "output folder");
}

Result<void, int> EnterOutputFolderOption(const ProgramOptions& options)
{
    // Without the option the current directory stays, so relative names lead where the program
    // started.
    if (options.outputDir.empty())
        return {};
    if (const Result<void> entered = EnterOutputFolder(options.outputDir); entered.Failed()) {
        Tell(entered.Why());
        return Fail(int{kExitWriteFailed});
    }
    return {};
}

}  // namespace modes
