#include "PictureFile.h"

#include "MessageText.h"
#include "PictureTarget.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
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
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return CouldNotWrite(path, "the picture could not be encoded");
    if (IsStandardOutputName(path))
        return WriteToStandardOutput(encoded.constData(), static_cast<std::size_t>(encoded.size()));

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
