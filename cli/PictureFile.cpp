#include "PictureFile.h"

#include "MessageText.h"
#include "PictureTarget.h"
#include "PngEncoding.h"

#include <QSaveFile>

namespace {

std::string CouldNotWrite(const std::string& path, const std::string& reason)
{
    return "Could not write " + QuotedForMessage(path) + ": " + reason + ". The previous file is unchanged.";
}

}  // namespace

std::optional<std::string> SavePicture(const QImage& image, const std::string& path)
{
    if (const auto reason = ReasonToLeavePictureTarget(path))
        return CouldNotWrite(path, *reason);

    // The picture is encoded in memory and written without Qt's buffer: a
    // write that fails only when the buffer is flushed at commit (a full
    // file system) goes unnoticed there, and an empty file would replace
    // the old one.
    const std::optional<std::vector<std::uint8_t>> encoded = EncodePng(image);
    if (!encoded.has_value())
        return CouldNotWrite(path, "the picture could not be encoded");
    if (IsStandardOutputName(path))
        return WriteToStandardOutput(reinterpret_cast<const char*>(encoded->data()), encoded->size());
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
