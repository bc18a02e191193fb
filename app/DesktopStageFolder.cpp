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

Result<void> UnusableHome()
{
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0')
        return Fail("HOME is not set, so there is no documents folder for the stage files.");
    if (*home != '/')
        return Fail("HOME is " + QuotedForMessage(home) + ", not a whole path, so there is no documents folder for the stage files.");
    return Done();
}

Result<void> EnterStageFolder(const std::filesystem::path& folder)
{
    return MakeAndEnterFolder(folder, "stage files' folder");
}
