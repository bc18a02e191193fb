#include "modes/OutputFolder.h"

#include "core/text/MessageText.h"
#include "core/text/Tell.h"

#include <filesystem>
#include <system_error>

using namespace cli;
using namespace core;

namespace modes {

std::optional<std::string> EnterOutputFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::current_path(folder, error);
    if (error)
        return "could not make " + QuotedForMessage(folder) + " the output folder: " + error.message() + ".";
    return std::nullopt;
}

std::optional<int> EnterOutputFolderOption(const ProgramOptions& options)
{
    if (options.outputDir.empty())
        return std::nullopt;
    if (const auto reason = EnterOutputFolder(options.outputDir)) {
        Tell(*reason);
        return kExitWriteFailed;
    }
    return std::nullopt;
}

}  // namespace modes
