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
