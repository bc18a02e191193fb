#include "app/DesktopStageFolder.h"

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

std::optional<std::string> EnterStageFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::current_path(folder, error);
    if (error)
        return "could not make " + QuotedForMessage(folder.string()) + " the stage files' folder: " + error.message()
            + ".";
    return std::nullopt;
}
