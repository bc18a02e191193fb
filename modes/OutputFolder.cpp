#include "modes/OutputFolder.h"

#include "core/text/MessageText.h"
#include "core/text/Tell.h"

#include <filesystem>
#include <system_error>

using namespace cli;
using namespace core;

namespace modes {

Result<void> EnterOutputFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::current_path(folder, error);
    if (error)
        return Fail("could not make " + QuotedForMessage(folder) + " the output folder: " + error.message() + ".");
    return Done();
}

Result<void, int> EnterOutputFolderOption(const ProgramOptions& options)
{
    if (options.outputDir.empty())
        return {};
    if (const Result<void> entered = EnterOutputFolder(options.outputDir); entered.Failed()) {
        Tell(entered.Why());
        return Fail(int{kExitWriteFailed});
    }
    return {};
}

}  // namespace modes
