#include "app/DesktopStageFolder.h"

#include "core/text/MessageText.h"

#include <QStandardPaths>

#include <cstdlib>
#include <system_error>

using namespace core;

namespace {

constexpr const char* kStageFolderName = "Tintrax";

}  // namespace

std::filesystem::path DesktopStageFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return std::filesystem::path(documents.toStdString()) / kStageFolderName;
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
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        std::filesystem::current_path(folder, error);
    if (error)
        return "could not make " + QuotedForMessage(folder.string()) + " the stage files' folder: " + error.message()
            + ".";
    return std::nullopt;
}
