/*
 * Creates a folder and enters it, reporting a failure of either step in one message.
 */
#include "core/files/FolderEntry.h"

#include "core/text/MessageText.h"

#include <string>
#include <system_error>

namespace core {

Result<void> MakeAndEnterFolder(const std::filesystem::path& folder, std::string_view role)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // An existing folder sets no error, so only a real failure skips this and keeps its reason.
    if (!error)
        std::filesystem::current_path(folder, error);
    if (error)
        return Fail("could not make " + QuotedForMessage(folder.string()) + " the " + std::string(role) + ": "
            + error.message() + ".");
    return Done();
}

}  // namespace core
