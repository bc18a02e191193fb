#include "app/DesktopStageFolder.h"

#include "core/files/FolderEntry.h"
#include "core/text/MessageText.h"

#include <QStandardPaths>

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

Result<void> EnterStageFolder(const std::filesystem::path& folder)
{
    return MakeAndEnterFolder(folder, "stage files' folder");
}
