#include "app/DesktopStageFolder.h"

#include "core/files/FolderEntry.h"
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
    const Result<void> entered = MakeAndEnterFolder(folder, "stage files' folder");
    return entered.Failed() ? std::optional<std::string>(entered.Why()) : std::nullopt;
}
