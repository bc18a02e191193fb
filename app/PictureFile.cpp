/*
 * Saves an image as PNG so that the target is replaced whole or not at all: QSaveFile gathers the
 * data in a temporary file, and only commit() renames it over the path.
 */
#include "PictureFile.h"

#include <QImage>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace {

std::string CouldNotWrite(const std::string& path, const std::string& reason)
{
    return "Could not write \"" + path + "\": " + reason + ". The previous file is unchanged.";
}

}  // namespace

std::optional<std::string> SavePicture(const QImage& image, const std::string& path)
{
    std::error_code status;
    // symlink_status examines the link itself instead of following it; a path that does not exist
    // yet passes.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, status)))
        return CouldNotWrite(path, "it is a symbolic link, which is not replaced");

    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return CouldNotWrite(path, file.errorString().toStdString());
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return CouldNotWrite(path, "the picture could not be encoded");
    }
    if (!file.commit())
        return CouldNotWrite(path, file.errorString().toStdString());
    return std::nullopt;
}
