#include "StageFault.h"

#include "MessageText.h"

#include <filesystem>
#include <system_error>

namespace {

// The file's full name, so that the user can find it whatever the current
// directory: the name as given when that cannot be worked out.
std::string FullPath(const std::string& fileName)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(fileName, error);
    return error ? fileName : full.lexically_normal().string();
}

}  // namespace

std::string FileError::Message(bool fullPath) const
{
    const std::string shown = fullPath ? QuotedForMessage(FullPath(fileName), kShownPathLength) : QuotedForMessage(fileName);
    return "Could not write " + shown + ": " + reason + ". The previous file is unchanged.";
}
