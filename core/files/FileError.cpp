/*
 * Words the message for a failed write, working out the full path only when asked.
 */
#include "core/files/FileError.h"

#include "core/text/MessageText.h"

#include <filesystem>
#include <system_error>

namespace core {

std::string FullPathOf(const std::string& fileName)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(fileName, error);
    // Normalising works on the text alone: from /home/u, "out/../a.out" gives "/home/u/a.out",
    // with links left unresolved.
    return error ? fileName : full.lexically_normal().string();
}

std::string FileError::Message(bool fullPath) const
{
    const std::string shown = fullPath ? QuotedForMessage(FullPathOf(fileName), kShownPathLength) : QuotedForMessage(fileName);
    return "Could not write " + shown + ": " + reason + ". The previous file is unchanged.";
}

}  // namespace core
