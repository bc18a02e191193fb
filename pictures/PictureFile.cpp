#include "pictures/PictureFile.h"

#include "core/files/ReplacedFile.h"
#include "core/text/MessageText.h"
#include "pictures/PictureTarget.h"

using namespace core;

namespace pictures {

std::optional<std::string> SaveEncodedPicture(const std::optional<std::vector<std::uint8_t>>& encoded,
    const std::string& path)
{
    // The picture is encoded in memory first, so that a picture that
    // cannot be encoded leaves the old file as it is.
    if (!encoded.has_value())
        return "Could not write " + QuotedForMessage(path)
            + ": the picture could not be encoded. The previous file is unchanged.";
    if (IsStandardOutputName(path))
        return WriteToStandardOutput(reinterpret_cast<const char*>(encoded->data()), encoded->size());

    // Replaced as the stage files are: written to a temporary beside it,
    // then put in the old file's place, so a run that ends at any moment
    // leaves the old picture or the new one, and no temporary.
    const Result<void, FileError> written
        = ReplaceWholeFile(path, {reinterpret_cast<const char*>(encoded->data()), encoded->size()});
    if (written.Failed())
        return written.Why().Message();
    return std::nullopt;
}

std::optional<std::string> SaveRaster(const Raster& picture, const std::string& path)
{
    return SaveEncodedPicture(EncodePng(picture.Rows()), path);
}

}  // namespace pictures
