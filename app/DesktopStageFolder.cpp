#include "app/DesktopStageFolder.h"

#include "core/files/FolderEntry.h"
#include "core/text/MessageText.h"

#include <QStandardPaths>

#include <cstdlib>
#include <system_error>

using namespace core;

namespace {

constexpr const char* kStageFolderName = "Tintrax";

// The documents folder as the user's session names it. Qt reads only
// user-dirs.dirs; a session (or a user in a terminal) may set the variable
// itself, and a full path given there is taken first. A relative or empty
// value means nothing, as the base directory rules say of such values.
std::filesystem::path DocumentsFolder()
{
    const char* fromEnvironment = std::getenv("XDG_DOCUMENTS_DIR");
    if (fromEnvironment != nullptr && std::filesystem::path(fromEnvironment).is_absolute())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
}

}  // namespace

std::filesystem::path DesktopStageFolder()
{
    return DocumentsFolder() / kStageFolderName;
}

std::optional<std::string> UnusableHome()
{
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        return std::string("HOME is not set, so there is no documents folder for the stage files.");
    if (*home != '/')
        return "HOME is " + QuotedForMessage(home) + ", not a whole path, so there is no documents folder for the stage files.";
    return std::nullopt;
}

std::optional<std::string> EnterStageFolder(const std::filesystem::path& folder)
{
    const Result<void> entered = MakeAndEnterFolder(folder, "stage files' folder");
    return entered.Failed() ? std::optional<std::string>(entered.Why()) : std::nullopt;
}
