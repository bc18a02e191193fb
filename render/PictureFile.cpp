#include "render/PictureFile.h"

#include "core/files/StageFile.h"
#include "core/text/MessageText.h"
#include "course/PictureTarget.h"
#include "render/PngEncoding.h"

namespace {

std::string CouldNotWrite(const std::string& path, const std::string& reason)
{
    return "Could not write " + QuotedForMessage(path) + ": " + reason + ". The previous file is unchanged.";
}

}  // namespace

std::optional<std::string> SavePicture(const QImage& image, const std::string& path)
{
    // The picture is encoded in memory first, so that a picture that
    // cannot be encoded leaves the old file as it is.
    const std::optional<std::vector<std::uint8_t>> encoded = EncodePng(image);
    if (!encoded.has_value())
        return CouldNotWrite(path, "the picture could not be encoded");
    if (IsStandardOutputName(path))
        return WriteToStandardOutput(reinterpret_cast<const char*>(encoded->data()), encoded->size());

    // Replaced as the stage files are: written to a temporary beside it,
    // then put in the old file's place, so a run that ends at any moment
    // leaves the old picture or the new one, and no temporary.
    StageFile file(path);
    file.Append({reinterpret_cast<const char*>(encoded->data()), encoded->size()});
    if (const std::optional<FileError> failure = file.Commit())
        return failure->Message();
    return std::nullopt;
}
