/*
 * Creates a folder and enters it, one error code carrying the first failure of either step into
 * the returned sentence.
 */
#include "course/OutputFolder.h"

#include "core/text/MessageText.h"

#include <filesystem>
#include <system_error>

std::optional<std::string> EnterOutputFolder(const std::string& folder)
{
    std::error_code error;
    // A folder that already exists leaves the error clear.
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::current_path(folder, error);
    if (error)
        return "could not make " + QuotedForMessage(folder) + " the output folder: " + error.message() + ".";
    return std::nullopt;
}
