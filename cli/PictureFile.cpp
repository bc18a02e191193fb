#include "PictureFile.h"

#include <QBuffer>
#include <QByteArray>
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
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(path, status)))
        return CouldNotWrite(path, "it is a symbolic link, which is not replaced");

    // The picture is encoded in memory and written without Qt's buffer: a
    // write that fails only when the buffer is flushed at commit (a full
    // file system) goes unnoticed there, and an empty file would replace
    // the old one.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return CouldNotWrite(path, "the picture could not be encoded");

    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CouldNotWrite(path, file.errorString().toStdString());
    if (file.write(encoded) != encoded.size()) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return CouldNotWrite(path, reason);
    }
    if (!file.commit())
        return CouldNotWrite(path, file.errorString().toStdString());
    return std::nullopt;
}
