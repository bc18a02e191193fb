/*
 * Encodes the whole picture in memory before SaveEncodedPicture gets the path.
 */
#include "render/PictureFile.h"

#include "pictures/PictureFile.h"
#include "render/PngEncoding.h"

std::optional<std::string> SavePicture(const QImage& image, const std::string& path)
{
    return SaveEncodedPicture(EncodePng(image), path);
}
