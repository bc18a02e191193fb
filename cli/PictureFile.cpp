#include "PictureFile.h"

#include "PngEncoding.h"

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
    const std::optional<std::vector<std::uint8_t>> encoded = EncodePng(image);
    if (!encoded.has_value())
        return CouldNotWrite(path, "the picture could not be encoded");
    const auto size = static_cast<qint64>(encoded->size());

    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return CouldNotWrite(path, file.errorString().toStdString());
    if (file.write(reinterpret_cast<const char*>(encoded->data()), size) != size) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        return CouldNotWrite(path, reason);
    }
    if (!file.commit())
        return CouldNotWrite(path, file.errorString().toStdString());
    return std::nullopt;
}
